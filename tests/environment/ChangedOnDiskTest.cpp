// Files in use changed on disk read again: all of them before a run, or one kind's before its editor or
// display opens; and whether any changed.
#include "environment/ChangedOnDisk.h"
#include "core/DayNumbers.h"
#include "environment/ChooseFile.h"
#include "environment/ClimateEnvironment.h"
#include "environment/Environment.h"
#include "environment/EnvironmentInternal.h"
#include "environment/EnvironmentTable.h"
#include "support/RewrittenSeries.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using envtable::Holds;
using envtable::Row;

class ChangedOnDisk : public envtable::EnvironmentTable {
protected:
    // The example's climate, the generic crop, the deep loam with a pond over it, and the simulation
    // period set apart from the crop: 1 January - 31 December 1992.
    void SetUp() override {
        EnvironmentTable::SetUp();
        ChooseExampleFiles();
        if (HasFatalFailure()) return;
        ASSERT_FALSE(ChooseFile("SW0", "Pond.SW0"));
        ASSERT_FALSE(ChangeSimulationPeriod(test::Day(1, 1, 1992), test::Day(31, 12, 1992)));
    }
    static testing::AssertionResult ReadWithTheUsersPeriod() {
        if (AnyFileInUseChanged()) return testing::AssertionFailure() << "a change is left unread";
        return Holds(Simulation.FirstSimDay == test::Day(1, 1, 1992) &&
                         Simulation.LastSimDay == test::Day(31, 12, 1992) && !Simulation.PeriodFollowsCrop,
                     "the period the user set is gone");
    }
    void CropChanged() const { ChangedByHand("DATA/Generic.CRO", "a generic crop", "A generic crop"); }
    void SoilChanged() const {
        ChangedByHand("DATA/DeepLoam.SOL", "    4.00    50.0  30.0", "    4.00    50.0  32.0");
    }
    void CropBroken() const {
        ChangedByHand("DATA/Generic.CRO", "     1         : Crop is sown", "     x         : Crop is sown");
    }
    // 45 mm on 1 March of the crop's year, under the rain-onset calendar: the onset comes with it.
    void RainOnFirstOfMarch() const {
        int d = 0, m = 0, year = 0;
        DayNumberToDate(Crop.FirstCropDay, d, m, year);
        std::string text = folder.Read("DATA/Wageningen.PLU");
        std::size_t at = text.find('\n', text.find("=====")) + 1;
        for (int k = test::Day(1, 3, year) - test::Day(1, 1, 1992); k > 0; --k)
            at = text.find('\n', at) + 1;
        text.replace(at, text.find_first_of("\r\n", at) - at, "      45.0");
        folder.WaitOutTheClockStep();
        folder.Write("DATA/Wageningen.PLU", text);
    }
    static void RainOnsetCalendar() {
        GrowingPeriodFit fit;
        ASSERT_FALSE(ChooseFileAndFit("CAL", "Rains.CAL", fit));
        ASSERT_FALSE(fit.StartRefused);
        int d = 0, m = 0, year = 0;
        DayNumberToDate(Crop.FirstCropDay, d, m, year);
        ASSERT_GT(Crop.FirstCropDay, test::Day(2, 3, year)) << "the onset before the rain";
    }
    static testing::AssertionResult OnsetOnTheRain() {
        int d = 0, m = 0, year = 0;
        DayNumberToDate(Crop.FirstCropDay, d, m, year);
        return Holds(Crop.FirstCropDay <= test::Day(2, 3, year), "the onset is not searched in the rain");
    }
};

TEST_F(ChangedOnDisk, ReadAgainWhatChanged) {
    std::optional<SharedStateSnapshot> before;
    RunTable({
        {.Name = "nothing changed: nothing done",
         .Arrange = [&before] { before.emplace(); },
         .Step = ReadAgainWhatChanged,
         .Then = [&before] { return test::StatesEqual(*before, SharedStateSnapshot()); }},
        {.Name = "the crop",
         .Arrange = [this] { CropChanged(); },
         .Step = ReadAgainWhatChanged,
         .Then =
             [] {
                 return CropDescription == "A generic crop" ? ReadWithTheUsersPeriod()
                                                            : Holds(false, CropDescription);
             }},
        {.Name = "the soil: the initial conditions read again over it",
         .Arrange = [this] { SoilChanged(); },
         .Step = ReadAgainWhatChanged,
         .Then =
             [] {
                 return std::abs(SoilHorizons[0].FC - 32.0) < 1e-9 && SWCIniFile == "Pond.SW0"
                            ? ReadWithTheUsersPeriod()
                            : Holds(false, SWCIniFile);
             }},
        {.Name = "the crop and the soil",
         .Arrange =
             [this] {
                 CropChanged();
                 SoilChanged();
             },
         .Step = ReadAgainWhatChanged,
         .Then = [] { return ReadWithTheUsersPeriod(); }},
        {.Name = "the rain under a rain-onset calendar: the onset searched in it",
         .Arrange =
             [this] {
                 RainOnsetCalendar();
                 RainOnFirstOfMarch();
             },
         .Step = ReadAgainWhatChanged,
         .Then = OnsetOnTheRain},
        {.Name = "a file gone: nothing read, the soil changed neither",
         .Arrange =
             [this] {
                 SoilChanged();
                 folder.Remove("DATA/Generic.CRO");
             },
         .Step = ReadAgainWhatChanged,
         .Refuses = "Generic.CRO"},
        {.Name = "a crop broken by hand, after a soil changed",
         .Arrange =
             [this] {
                 SoilChanged();
                 CropBroken();
             },
         .Step = ReadAgainWhatChanged,
         .Refuses = "Generic.CRO",
         .Line = 5},
        {.Name = "a climate naming a series that is not there",
         .Arrange = [this] { ChangedByHand("DATA/Wageningen.CLI", "Wageningen.PLU", "Missing.PLU"); },
         .Step = ReadAgainWhatChanged,
         .Refuses = "Missing.PLU"},
    });
}

TEST_F(ChangedOnDisk, ReadAgainIfChanged) {
    std::optional<SharedStateSnapshot> before;
    RunTable({
        {.Name = "the crop, asked for the crop",
         .Arrange = [this] { CropChanged(); },
         .Step = [] { return ReadAgainIfChanged("CRO"); },
         .Then =
             [] {
                 return CropDescription == "A generic crop" ? ReadWithTheUsersPeriod()
                                                            : Holds(false, CropDescription);
             }},
        {.Name = "the crop, asked for the soil: nothing done",
         .Arrange =
             [this, &before] {
                 CropChanged();
                 before.emplace();
             },
         .Step = [] { return ReadAgainIfChanged("SOL"); },
         .Then = [&before] { return test::StatesEqual(*before, SharedStateSnapshot()); },
         .AsTheLoader = false},
        {.Name = "the rain under a rain-onset calendar, asked for the rain: the onset searched in it",
         .Arrange =
             [this] {
                 RainOnsetCalendar();
                 RainOnFirstOfMarch();
             },
         .Step = [] { return ReadAgainIfChanged("PLU"); },
         .Then = OnsetOnTheRain},
        {.Name = "a kind that is not chosen so: nothing done",
         .Arrange = [&before] { before.emplace(); },
         .Step = [] { return ReadAgainIfChanged("PRM"); },
         .Then = [&before] { return test::StatesEqual(*before, SharedStateSnapshot()); }},
        {.Name = "the crop gone",
         .Arrange = [this] { folder.Remove("DATA/Generic.CRO"); },
         .Step = [] { return ReadAgainIfChanged("CRO"); },
         .Refuses = "Generic.CRO"},
        {.Name = "the crop broken by hand",
         .Arrange = [this] { CropBroken(); },
         .Step = [] { return ReadAgainIfChanged("CRO"); },
         .Refuses = "Generic.CRO",
         .Line = 5},
    });
}

TEST_F(ChangedOnDisk, AnyFileInUseChanged) {
    RunQueries<bool>(
        AnyFileInUseChanged,
        {
            {"nothing changed", [] {}, false},
            {"the crop", [this] { CropChanged(); }, true},
            {"a series of the climate",
             [this] { ChangedByHand("DATA/Wageningen.Tnx", "daily temperature", "Daily temperature"); },
             true},
            {"the initial conditions", [this] { ChangedByHand("DATA/Pond.SW0", "Pond and", "A pond and"); },
             true},
            {"the crop gone", [this] { folder.Remove("DATA/Generic.CRO"); }, true},
            {"a file not in use", [this] { ChangedByHand("DATA/Roots40.CRO", "Shallow", "shallow"); }, false},
        });
}

// A file in use changed on disk and read again before a run gives the state that choosing the same files
// fresh gives, on the road the user took: the example's climate, crop and soil chosen (a calendar too),
// then the period window's start typed on 1 January 1992, its end left at the crop's maturity.
class ReadAgainAsChosenFresh : public envtable::EnvironmentTable {
protected:
    void SetUp() override {
        EnvironmentTable::SetUp();
        folder.Write("DATA/May.CAL", FixedOnsetCalendar(121));
        folder.Write("DATA/Auto1.CAL", FixedOnsetCalendar(244));
    }
    struct Case {
        std::string Name;
        std::string CropFile, CalendarFile; // the calendar empty for none
        std::function<void()> Change;       // the hand edit on disk, after the clock step of the reads
    };
    static void ChooseAndStartOnNewYear(const Case& c) {
        ASSERT_FALSE(ChooseFile("CLI", "Wageningen.CLI"));
        GrowingPeriodFit fit;
        ASSERT_FALSE(ChooseFileAndFit("CRO", c.CropFile, fit));
        ASSERT_FALSE(fit.StartRefused);
        ASSERT_FALSE(ChooseFile("SOL", "DeepLoam.SOL"));
        if (!c.CalendarFile.empty()) {
            ASSERT_FALSE(ChooseFileAndFit("CAL", c.CalendarFile, fit));
            ASSERT_FALSE(fit.StartRefused);
        }
        ASSERT_FALSE(ChangeSimulationPeriod(test::Day(1, 1, 1992), Crop.LastCropDay));
        ASSERT_FALSE(Simulation.PeriodFollowsCrop);
    }
    // The crop's days and the end of the period before the change, to tell that the change moved them.
    struct Ends {
        int CropLast = 0, SimLast = 0;
    };
    void RunCases(const std::vector<Case>& cases) {
        const SharedStateSnapshot start;
        auto ends = std::make_shared<Ends>();
        std::vector<Row> rows;
        for (const Case& c : cases)
            rows.push_back({.Name = c.Name,
                            .Arrange =
                                [c, ends] {
                                    ChooseAndStartOnNewYear(c);
                                    *ends = {Crop.LastCropDay, Simulation.LastSimDay};
                                    c.Change();
                                },
                            .Step = ReadAgainWhatChanged,
                            .Then = [c, ends, &start]() -> testing::AssertionResult {
                                const SharedStateSnapshot readAgain;
                                if (Crop.LastCropDay <= ends->CropLast)
                                    return Holds(false, "the change does not lengthen the crop");
                                start.Restore();
                                ChooseAndStartOnNewYear(c);
                                const SharedStateSnapshot fresh;
                                readAgain.Restore();
                                if (testing::Test::HasFatalFailure()) return Holds(false, "not chosen fresh");
                                return test::StatesEqual(readAgain, fresh);
                            }});
        RunTable(rows);
    }
    void Calendar(const std::string& name, int day) const {
        folder.WaitOutTheClockStep();
        folder.Write("DATA/" + name, FixedOnsetCalendar(day));
    }
};

TEST_F(ReadAgainAsChosenFresh, TheEndOfAPeriodTheUserOnlyStarted) {
    RunCases({
        {"a calendar's fixed onset moved from 1 to 21 May", "Generic.CRO", "May.CAL",
         [this] { Calendar("May.CAL", 141); }},
        {"the temperatures 2 degrees cooler under a crop in degree-days", "GenericGDD.CRO", "",
         [this] {
             // Written elsewhere by the series' writer, then over the file in use as an editor writes it.
             test::RewriteSeries(TemperatureFileFull, ClimSeries::Temperature, "2 degrees cooler", 0, -2.0,
                                 folder.Path("OBS/Cooler.Tnx"));
             folder.WaitOutTheClockStep();
             folder.Write("DATA/Wageningen.Tnx", folder.Read("OBS/Cooler.Tnx"));
         }},
        {"the crop's maturity moved from 125 to 140 days", "Generic.CRO", "",
         [this] {
             ChangedByHand("DATA/Generic.CRO", "   125         : Calendar Days: from sowing to maturity",
                           "   140         : Calendar Days: from sowing to maturity");
         }},
        {"a calendar of 1 September moved to 11 September: the season past the year's end", "Generic.CRO",
         "Auto1.CAL", [this] { Calendar("Auto1.CAL", 254); }},
    });
}

} // namespace
