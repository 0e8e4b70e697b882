// The read-only display of the simulation period, as a user opens it from the main window.
#include "shell/DisplayPeriod.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "shell/ShellForms.h"
#include "support/Dates.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/LayoutCheck.h"

#include <functional>

namespace {

using test::Day;

// Puts the climate, crop and simulation periods in shared globals, opens the modal period window
// on them and compares its captions, colours and bars with literal text. Each test fills the
// globals first, because the window takes its content from them when it opens. LookThenOK then
// runs the checks while the window is up and presses OK, so a test can change the globals and open
// it again. The climate here is a daily series described in memory by start year and record count.
void UseDailyClimate(int Year, int Records) {
    ClimFile = "Station.CLI";
    ClimDataSetName = "EToRainTempFile";
    // Starting from an empty record keeps values of an earlier climate out; CompleteClimRecord
    // comes last because it works from the fields set here.
    ClimRecord = rep_clim{};
    ClimRecord.SeriesKind = SeriesDaily;
    ClimRecord.PeriodStartYear = Year;
    ClimRecord.RecordCount = Records;
    CompleteClimRecord(ClimRecord);
}

class DisplayPeriod : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override { CreateShellDialogs(); }

    // Crop from 1 April to 31 August, simulation from 1 March to 30 September, both in Year.
    void UsePeriods(int Year, bool Linked) {
        Crop.FirstCropDay = Day(1, 4, Year);
        Crop.LastCropDay = Day(31, 8, Year);
        Crop.PlantingMethod = PlantingTransplanted;
        Simulation.FirstSimDay = Day(1, 3, Year);
        Simulation.LastSimDay = Day(30, 9, Year);
        Simulation.PeriodFollowsCrop = Linked;
    }

    // Shows the window, looks at it and closes it with OK, the one way it closes.
    void LookThenOK(const std::function<void(TDisplayPeriodForm&)>& look) {
        // The script is handed over before the window opens, since the modal call would otherwise
        // wait for a user. OK comes after look, so the checks see the window still showing.
        test::ShowModalClosedByScript(user, *DisplayPeriodForm, [look](TDisplayPeriodForm& f) {
            look(f);
            f.OkButton.Click();
        });
    }
};

TEST_F(DisplayPeriod, DatesWithTheYearOnlyWhenTheClimateIsLinkedToOne) {
    struct Case {
        int Year;
        const char *First, *Last, *CropMonth;
    };
    // Both rows have the same days and months, so only the year text may differ. Start year 1901
    // gives dates without a year, and the crop month then keeps its trailing space.
    const Case cases[] = {
        {2001, "1 March 2001", "30 September 2001", " April 2001"},
        {1901, "1 March", "30 September", " April "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Year);
        UseDailyClimate(c.Year, 365);
        UsePeriods(c.Year, false);
        LookThenOK([&](TDisplayPeriodForm& f) {
            EXPECT_EQ(f.LabelFirstDaySim.Caption(), c.First);
            EXPECT_EQ(f.LabelLastDaySim.Caption(), c.Last);
            EXPECT_EQ(f.FromMonthYearCropLabel.Caption(), c.CropMonth);
            EXPECT_EQ(f.LabelSim1.Caption(), " 31 days before transplanting");
            EXPECT_EQ(f.LabelSimN.Caption(), " 30 days after maturity");
            // Both ends count: March to September is 31+30+31+30+31+31+30 = 214 days, and April to
            // August is 153.
            EXPECT_EQ(f.LabelSimLength.Caption(), "214 days");
            EXPECT_EQ(f.LengthLabel.Caption(), "153 days");
            EXPECT_TRUE(f.LengthLabel.Visible);
            EXPECT_EQ(f.LabelFileName.Caption(), "Station.CLI");
            EXPECT_TRUE(f.FromClimLabel.Visible);
            EXPECT_TRUE(f.OkButton.Focused());
            // The simulation bar reaches beyond the crop's on both sides.
            EXPECT_LT(f.SimShape.Left, f.CropShape.Left);
            EXPECT_GT(f.SimShape.Left + f.SimShape.Width, f.CropShape.Left + f.CropShape.Width);
        });
    }
}

TEST_F(DisplayPeriod, TheLinkFlagAloneDecidesTheMarker) {
    UseDailyClimate(2001, 365);
    struct Case {
        bool Linked;
        int Language;
        const char* Link;
    };
    // Language 1 gives the French text and 2 the English. Each flag value is tried in both, so the
    // marker's colour and image are shown not to depend on the language.
    const Case cases[] = {
        {true, 2, "linked to growing period"},
        {false, 2, "not linked to growing period"},
        {true, 1, "lié à la période de croissance"},
        {false, 1, "pas lié à la période de croissance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Link);
        Language = c.Language;
        UsePeriods(2001, c.Linked); // the periods differ either way
        LookThenOK([&](TDisplayPeriodForm& f) {
            EXPECT_EQ(f.LinkLabel.Caption(), c.Link);
            EXPECT_EQ(f.ShapeLinked.Brush.Color, c.Linked ? ui::clBlue : ui::clRed);
            EXPECT_EQ(f.ImageNoLink.Visible, !c.Linked);
        });
    }
}

TEST_F(DisplayPeriod, CaptionsInBothLanguages) {
    UseDailyClimate(2001, 365);
    UsePeriods(2001, true);
    LookThenOK([&](TDisplayPeriodForm& f) {
        EXPECT_EQ(f.Caption(), "   Display of simulation period");
        EXPECT_EQ(f.LabelSimPeriod.Caption(), "simulation period");
        EXPECT_EQ(f.GroupBoxCrop.Caption(), " Growing cycle ");
        EXPECT_EQ(f.LabelDayPlus.Caption(), " day 1 after ");
        EXPECT_EQ(f.LabelPlType.Caption(), "transplanting");
        EXPECT_EQ(f.LabelSimFrom.Caption(), "From");
        EXPECT_EQ(f.PlotBox.Caption(), " Graphical display (time axis) ");
        test::ExpectUsableLayout(f, "English");
    });
    // The same window is opened a second time, so its captions must be set anew in the new
    // language at opening.
    Language = 1;
    // ClimFile still holds "Station.CLI", yet the window must show "(Aucun)": the cleared data set
    // name and record mean no climate, not the file name.
    ClimRecord = rep_clim{};
    ClimDataSetName = NoFileName;
    LookThenOK([&](TDisplayPeriodForm& f) {
        EXPECT_EQ(f.Caption(), " Affichage de la Période de simulation");
        EXPECT_EQ(f.LabelSimPeriod.Caption(), "période de simulation");
        EXPECT_EQ(f.GroupBoxClim.Caption(), " Données climatiques disponibles ");
        EXPECT_EQ(f.LabelMaturity.Caption(), " maturité");
        EXPECT_EQ(f.LabelPlType.Caption(), "répiquage");
        EXPECT_EQ(f.LabelSim1.Caption(), " 31 jours avant répiquage");
        EXPECT_EQ(f.LabelSimN.Caption(), " 30 jours àpres maturité");
        // The simulation still starts on 1 March 2001, but without climate data the year is left
        // out.
        EXPECT_EQ(f.LabelFirstDaySim.Caption(), "1 Mars");
        // Without climate data: the note in place of the dates, and a hatched bar over the whole axis.
        EXPECT_FALSE(f.FromClimLabel.Visible);
        EXPECT_EQ(f.LabelClimFrom.Caption(), "spécifier les données climatiques");
        EXPECT_EQ(f.LabelFileName.Caption(), "(Aucun)");
        EXPECT_EQ(f.TimeShape.Brush.Style, ui::bsBDiagonal);
        EXPECT_EQ(f.TimeShape.Left, 100);
        EXPECT_EQ(f.TimeShape.Width, 499);
        test::ExpectUsableLayout(f, "French");
    });
}

TEST_F(DisplayPeriod, ShowsTheSharedStateAfreshAtEveryOpening) {
    UseDailyClimate(2001, 365);
    UsePeriods(2001, false);
    // This first opening checks nothing; it fills the window with the old period, so that stale
    // captions or bars would show up in the second.
    LookThenOK([](TDisplayPeriodForm&) {});
    // The periods now coincide while PeriodFollowsCrop stays false, so the texts and bars below
    // follow from the dates alone.
    Simulation.FirstSimDay = Crop.FirstCropDay;
    Simulation.LastSimDay = Crop.LastCropDay;
    LookThenOK([&](TDisplayPeriodForm& f) {
        EXPECT_EQ(f.LabelFirstDaySim.Caption(), "1 April 2001");
        // A difference of zero days has its own wording at each end, in place of "0 days before"
        // or "0 days after".
        EXPECT_EQ(f.LabelSim1.Caption(), " day 1 after transplanting");
        EXPECT_EQ(f.LabelSimN.Caption(), " at maturity");
        EXPECT_EQ(f.SimShape.Left, f.CropShape.Left);
        EXPECT_EQ(f.SimShape.Width, f.CropShape.Width);
    });
    EXPECT_FALSE(DisplayPeriodForm->Showing());
    // Looking and pressing OK must leave the shared period as it was set.
    EXPECT_EQ(Simulation.FirstSimDay, Crop.FirstCropDay);
}

} // namespace
