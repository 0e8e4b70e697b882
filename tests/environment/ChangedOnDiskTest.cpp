// Files in use changed on disk read again: all of them before a run, or one kind's before its editor or
// display opens; and whether any changed.
#include "environment/ChangedOnDisk.h"
#include "core/DayNumbers.h"
#include "environment/ChooseFile.h"
#include "environment/ClimateEnvironment.h"
#include "environment/Environment.h"
#include "environment/EnvironmentTable.h"

#include <cmath>
#include <optional>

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

} // namespace
