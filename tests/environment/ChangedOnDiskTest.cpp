// Files in use changed on disk read again: all of them before a run, or one kind's before its editor or
// display opens; and whether any changed.
#include "environment/ChangedOnDisk.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/CroppingEnd.h"
#include "core/DayNumbers.h"
#include "core/InitialConditions.h"
#include "core/Management.h"
#include "core/Project.h"
#include "engine/SeasonRunner.h"
#include "environment/ChooseFile.h"
#include "environment/ClimateEnvironment.h"
#include "environment/Environment.h"
#include "environment/EnvironmentInternal.h"
#include "environment/EnvironmentTable.h"
#include "support/MeadowCrop.h"
#include "support/RewrittenSeries.h"
#include "support/TypicalYear.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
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

namespace {

// One set of files and days gives one state whichever road takes a file changed on disk: read again before
// a run, the same file chosen again in the selection dialog (with the growing period fitted after it), and
// the project written before the change opened again. Every kind of file is in use: the example's climate
// and soil, a crop, an irrigation schedule, bunds, a water table, a pond and an off-season.
class OneSeasonOverAChange : public envtable::EnvironmentTable {
protected:
    void SetUp() override {
        EnvironmentTable::SetUp();
        folder.Write("DATA/May.CAL", FixedOnsetCalendar(121));
        folder.Write("DATA/Off.OFF", PreIrrigation);
        folder.Write("DATA/Warm.CAL", "an onset on warm days\n"
                                      "         7.1  : Selvanor Version (August 2023)\n"
                                      "         1    : generated\n"
                                      "        91    : window from 1 April\n"
                                      "        90    : days\n"
                                      "        12    : mean temperature\n"
                                      "        16.0  : degrees\n"
                                      "         3    : successive days\n"
                                      "         1    : occurrence\n");
        const SharedStateSnapshot before;
        ReadCropFile(DataPath + "Generic.CRO");
        test::WriteAsMeadow("Meadow.CRO", "a meadow");
        // A meadow whose season ends on the first three days below 10 degrees from 1 October to 30 November.
        test::WriteAsMeadowEndingInTheCold("ColdEnd.CRO", "a meadow until the cold", 30, 11, 61);
        FieldManagement.BundHeight = 0.25;
        ManagementDescription = "Bunds of 0.25 m";
        SaveFieldManagement(DataPath + "Bunds.MAN");
        before.Restore();
        folder.WaitOutTheClockStep();
    }

    // The period linked to the crop; its start typed (1 January or 1 April) and its end left at the crop's
    // maturity; a whole year; a whole year over a crop taken off the field 90 days after its first day, as a
    // project may write it.
    enum class Period { Linked, StartTyped, AprilTyped, WholeYear, HarvestedEarly };
    static void EveryKindInUse(const std::string& crop, const std::string& calendar, Period period) {
        ASSERT_FALSE(ChooseFile("CLI", "Wageningen.CLI"));
        GrowingPeriodFit fit;
        ASSERT_FALSE(ChooseFileAndFit("CRO", crop, fit));
        ASSERT_FALSE(fit.StartRefused);
        const std::pair<const char*, const char*> files[] = {
            {"SOL", "DeepLoam.SOL"}, {"IRR", "Sprinkler.IRR"}, {"MAN", "Bunds.MAN"},
            {"GWT", "Table.GWT"},    {"SW0", "Pond.SW0"},      {"OFF", "Off.OFF"}};
        for (const auto& [kind, name] : files)
            ASSERT_FALSE(ChooseFile(kind, name)) << name;
        if (!calendar.empty()) {
            ASSERT_FALSE(ChooseFileAndFit("CAL", calendar, fit));
            ASSERT_FALSE(fit.StartRefused);
        }
        const int year = YearOfDayNumber(Crop.FirstCropDay);
        switch (period) {
        case Period::Linked:
            ASSERT_TRUE(Simulation.PeriodFollowsCrop);
            return;
        case Period::StartTyped:
            ASSERT_FALSE(ChangeSimulationPeriod(test::Day(1, 1, year), Crop.LastCropDay));
            break;
        case Period::AprilTyped:
            ASSERT_FALSE(ChangeSimulationPeriod(test::Day(1, 4, year), Crop.LastCropDay));
            break;
        case Period::WholeYear:
            ASSERT_FALSE(ChangeSimulationPeriod(test::Day(1, 1, year), test::Day(31, 12, year)));
            break;
        case Period::HarvestedEarly: {
            ProjectRunBlock early = EnvironmentRunBlock();
            early.FirstSimDay = test::Day(1, 1, year);
            early.LastSimDay = test::Day(31, 12, year);
            early.LastCropDay = early.FirstCropDay + 89;
            ASSERT_FALSE(LoadEnvironmentRunBlock(early));
            ASSERT_EQ(Crop.LastCropDay, early.LastCropDay);
            break;
        }
        }
        ASSERT_FALSE(Simulation.PeriodFollowsCrop);
    }

    struct Change {
        std::string Name;
        std::string Kind, File; // the file changed, as the selection dialog chooses it again
        std::string Crop = "Generic.CRO", Calendar;
        Period Days = Period::Linked;
        std::function<void()> Edit; // by hand, past the clock step of the reads
        // What the change is for, on the state read again; the state before it given.
        std::function<testing::AssertionResult(const SharedStateSnapshot&)> Then = {};
        // A soil chosen again drops the initial conditions given for it: the user chooses them again.
        std::string ChosenAfter = {};
    };

    // The project written before the change, opened again over the compartments `Reached` holds.
    static testing::AssertionResult OpenedAgain(const ProjectRunBlock& Written,
                                                const SharedStateSnapshot& Reached) {
        Reached.Restore();
        CompartmentValues thickness{};
        for (int i = 0; i < MaxCompartments; ++i)
            thickness[i] = SoilCompartments[i].Thickness;
        const int count = NrCompartments;
        test::FreshStateUnderTheSameProjectName();
        if (const EnvironmentResult refused = LoadEnvironmentRunBlock(Written))
            return testing::AssertionFailure() << "the loader refused: " << refused->Text;
        if (const EnvironmentResult refused = ChangeCompartments(count, thickness, true))
            return testing::AssertionFailure() << refused->Text;
        // A project holds no link: a period set apart on the crop's very days is the one state it cannot
        // tell, taken over as the loader's reference does.
        const ModelState& r = Reached.Model();
        if (!r.Simulation.PeriodFollowsCrop && Simulation.FirstSimDay == r.Crop.FirstCropDay &&
            Simulation.LastSimDay == r.Crop.LastCropDay && r.Simulation.FirstSimDay == r.Crop.FirstCropDay &&
            r.Simulation.LastSimDay == r.Crop.LastCropDay)
            Simulation.PeriodFollowsCrop = false;
        return test::StatesEqual(Reached, SharedStateSnapshot());
    }

    void CompareRoads(const std::vector<Change>& changes) {
        const SharedStateSnapshot start;
        const envtable::FolderBytes files = envtable::BytesOf(folder);
        for (const Change& c : changes) {
            SCOPED_TRACE(c.Name);
            start.Restore();
            envtable::PutBack(folder, files);
            EveryKindInUse(c.Crop, c.Calendar, c.Days);
            if (HasFatalFailure()) return;
            const ProjectRunBlock written = EnvironmentRunBlock();
            const SharedStateSnapshot before;
            c.Edit();
            if (HasFatalFailure()) return;
            ASSERT_TRUE(FileOfKindChangedSinceRead(c.Kind)) << "the edit changed nothing";
            const EnvironmentResult refused = ReadAgainWhatChanged();
            ASSERT_FALSE(refused) << refused->Text;
            const SharedStateSnapshot readAgain;
            if (c.Then) EXPECT_TRUE(c.Then(before)) << "read again";

            before.Restore();
            GrowingPeriodFit fit;
            const ClimateInForce climateBefore = ClimateInForce::Now();
            ASSERT_FALSE(ChooseFileAndFit(c.Kind, c.File, fit));
            EXPECT_FALSE(fit.StartRefused);
            // A series is chosen in a climate window, which fits the growing period as it closes on a climate
            // that changed.
            if (c.Kind == "TMP" || c.Kind == "ETo" || c.Kind == "PLU") {
                const GrowingPeriodFit closing = FitGrowingPeriodToChangedClimate(climateBefore);
                EXPECT_FALSE(RefusalOfFit(closing));
            }
            if (!c.ChosenAfter.empty()) ASSERT_FALSE(ChooseFile("SW0", c.ChosenAfter));
            EXPECT_TRUE(test::StatesEqual(readAgain, SharedStateSnapshot())) << "chosen again";

            EXPECT_TRUE(OpenedAgain(written, readAgain)) << "opened again";
        }
        start.Restore();
        envtable::PutBack(folder, files);
    }

    // Rain of `mm` on the day `day` of the example's rain series (or another value of its series `file`).
    void RainOn(int day, const std::string& mm, const std::string& file = "DATA/Wageningen.PLU") const {
        std::string text = folder.Read(file);
        std::size_t at = text.find('\n', text.find("=====")) + 1;
        for (int k = day - test::Day(1, 1, 1992); k > 0; --k)
            at = text.find('\n', at) + 1;
        text.replace(at, text.find_first_of("\r\n", at) - at, mm);
        folder.WaitOutTheClockStep();
        folder.Write(file, text);
    }
    // The example's temperatures `degrees` cooler every day.
    void TemperaturesCooler(double degrees) const {
        test::RewriteSeries(TemperatureFileFull, ClimSeries::Temperature, "cooler", 0, -degrees,
                            folder.Path("OBS/Cooler.Tnx"));
        folder.WaitOutTheClockStep();
        folder.Write("DATA/Wageningen.Tnx", folder.Read("OBS/Cooler.Tnx"));
    }
    void CropMaturity(const std::string& days) const {
        ChangedByHand("DATA/Generic.CRO", "   125         : Calendar Days: from sowing to maturity",
                      days + "         : Calendar Days: from sowing to maturity");
    }
};

// The crop's end and the period's days before the change.
int CropLastBefore(const SharedStateSnapshot& Before) {
    return Before.Model().Crop.LastCropDay;
}

TEST_F(OneSeasonOverAChange, EveryKindOfFileReadAgainChosenAgainOrOpenedAgain) {
    CompareRoads({
        {.Name = "the crop's maturity from 125 to 140 days, the period linked to the crop",
         .Kind = "CRO",
         .File = "Generic.CRO",
         .Edit = [this] { CropMaturity("   140"); },
         .Then =
             [](const SharedStateSnapshot& before) {
                 const int maturity = Crop.FirstCropDay + 139;
                 return envtable::Holds(Crop.LastCropDay == maturity && Simulation.LastSimDay == maturity &&
                                            CropLastBefore(before) == Crop.FirstCropDay + 124,
                                        "the season does not run to the new maturity");
             }},
        {.Name = "the crop's maturity from 125 to 140 days, the start typed and the end left at maturity",
         .Kind = "CRO",
         .File = "Generic.CRO",
         .Days = Period::StartTyped,
         .Edit = [this] { CropMaturity("   140"); },
         .Then =
             [](const SharedStateSnapshot&) {
                 return envtable::Holds(Simulation.LastSimDay == Crop.LastCropDay &&
                                            Crop.LastCropDay == Crop.FirstCropDay + 139,
                                        "the end left at maturity does not follow it");
             }},
        {.Name = "the crop's maturity from 125 to 140 days under a whole year: the crop is taken off on its "
                 "end, and the run says so",
         .Kind = "CRO",
         .File = "Generic.CRO",
         .Days = Period::WholeYear,
         .Edit = [this] { CropMaturity("   140"); },
         .Then =
             [](const SharedStateSnapshot& before) {
                 return envtable::Holds(Crop.LastCropDay == CropLastBefore(before) &&
                                            !CroppingEndShortOfMaturityText().empty(),
                                        "the end the simulation runs past moved, or nothing is said");
             }},
        {.Name = "the crop's maturity from 125 to 110 days",
         .Kind = "CRO",
         .File = "Generic.CRO",
         .Days = Period::StartTyped,
         .Edit = [this] { CropMaturity("   110"); },
         .Then =
             [](const SharedStateSnapshot&) {
                 return envtable::Holds(Crop.LastCropDay == Crop.FirstCropDay + 109,
                                        "the crop outlives its cycle");
             }},
        {.Name = "the temperatures 2 degrees cooler under a degree-day crop, the period linked",
         .Kind = "TMP",
         .File = "Wageningen.Tnx",
         .Crop = "GenericGDD.CRO",
         .Edit = [this] { TemperaturesCooler(2.0); },
         .Then =
             [](const SharedStateSnapshot& before) {
                 return envtable::Holds(Crop.LastCropDay > CropLastBefore(before),
                                        "the cycle did not lengthen");
             }},
        {.Name =
             "the temperatures 2 degrees cooler under a meadow of its first year whose season ends in the "
             "cold, without a calendar",
         .Kind = "TMP",
         .File = "Wageningen.Tnx",
         .Crop = "ColdEnd.CRO",
         .Edit = [this] { TemperaturesCooler(2.0); },
         .Then =
             [](const SharedStateSnapshot& before) {
                 return envtable::Holds(Crop.LastCropDay < CropLastBefore(before),
                                        "the season did not end sooner in the cold");
             }},
        {.Name = "the temperatures 2 degrees cooler under a crop on a calendar that waits for warm days",
         .Kind = "TMP",
         .File = "Wageningen.Tnx",
         .Calendar = "Warm.CAL",
         .Edit = [this] { TemperaturesCooler(2.0); },
         .Then =
             [](const SharedStateSnapshot& before) {
                 return envtable::Holds(Crop.FirstCropDay > before.Model().Crop.FirstCropDay,
                                        "the crop does not wait longer for the warm days");
             }},
        {.Name =
             "the temperatures 2 degrees cooler under a meadow of its first year on a calendar that waits "
             "for warm days, whose season ends in the cold",
         .Kind = "TMP",
         .File = "Wageningen.Tnx",
         .Crop = "ColdEnd.CRO",
         .Calendar = "Warm.CAL",
         .Edit = [this] { TemperaturesCooler(2.0); },
         .Then =
             [](const SharedStateSnapshot& before) {
                 return envtable::Holds(Crop.FirstCropDay > before.Model().Crop.FirstCropDay &&
                                            Crop.LastCropDay < CropLastBefore(before),
                                        "the season does not start later and end sooner in the cold");
             }},
        {.Name = "a meadow's end of growth moved from 31 October to 30 September",
         .Kind = "CRO",
         .File = "Meadow.CRO",
         .Crop = "Meadow.CRO",
         .Edit =
             [this] {
                 ChangedByHand("DATA/Meadow.CRO", "    31         : Last Day of growth",
                               "    30         : Last Day of growth");
                 ChangedByHand("DATA/Meadow.CRO", "    10         : Last Month of growth",
                               "     9         : Last Month of growth");
             },
         .Then =
             [](const SharedStateSnapshot&) {
                 return envtable::Holds(Crop.LastCropDay == test::Day(30, 9, 1992),
                                        "the season does not end on the new end of growth");
             }},
        {.Name = "the temperatures 2 degrees cooler under a degree-day crop, a whole year",
         .Kind = "TMP",
         .File = "Wageningen.Tnx",
         .Crop = "GenericGDD.CRO",
         .Days = Period::WholeYear,
         .Edit = [this] { TemperaturesCooler(2.0); }},
        {.Name = "the crop's description under a crop taken off the field before its maturity",
         .Kind = "CRO",
         .File = "Generic.CRO",
         .Days = Period::HarvestedEarly,
         .Edit = [this] { ChangedByHand("DATA/Generic.CRO", "a generic crop", "A generic crop"); },
         .Then =
             [](const SharedStateSnapshot& before) {
                 return envtable::Holds(Crop.LastCropDay == CropLastBefore(before), "the harvest is dropped");
             }},
        {.Name = "a rain of 30 mm in June under a crop taken off the field before its maturity",
         .Kind = "PLU",
         .File = "Wageningen.PLU",
         .Days = Period::HarvestedEarly,
         .Edit = [this] { RainOn(test::Day(10, 6, 1992), "      30.0"); },
         .Then =
             [](const SharedStateSnapshot& before) {
                 return envtable::Holds(Crop.LastCropDay == CropLastBefore(before), "the harvest is dropped");
             }},
        {.Name = "a calendar's onset moved from 1 May to 1 March under a start typed on 1 April",
         .Kind = "CAL",
         .File = "May.CAL",
         .Calendar = "May.CAL",
         .Days = Period::AprilTyped,
         .Edit =
             [this] {
                 folder.WaitOutTheClockStep();
                 folder.Write("DATA/May.CAL", FixedOnsetCalendar(60));
             },
         .Then =
             [](const SharedStateSnapshot&) {
                 return envtable::Holds(Simulation.FirstSimDay <= Crop.FirstCropDay,
                                        "the crop's first days lie before the simulation");
             }},
        {.Name = "a meadow's calendar moved from 1 May to 1 June, the period linked",
         .Kind = "CAL",
         .File = "May.CAL",
         .Crop = "Meadow.CRO",
         .Calendar = "May.CAL",
         .Edit =
             [this] {
                 folder.WaitOutTheClockStep();
                 folder.Write("DATA/May.CAL", FixedOnsetCalendar(152));
             },
         .Then =
             [](const SharedStateSnapshot& before) {
                 return envtable::Holds(Crop.FirstCropDay == before.Model().Crop.FirstCropDay + 31 &&
                                            Crop.LastCropDay == CropLastBefore(before) &&
                                            Simulation.FirstSimDay == Crop.FirstCropDay,
                                        "the meadow does not start on the calendar's new onset");
             }},
        {.Name = "a meadow's calendar moved from 1 May to 1 June under a start typed on 1 January",
         .Kind = "CAL",
         .File = "May.CAL",
         .Crop = "Meadow.CRO",
         .Calendar = "May.CAL",
         .Days = Period::StartTyped,
         .Edit =
             [this] {
                 folder.WaitOutTheClockStep();
                 folder.Write("DATA/May.CAL", FixedOnsetCalendar(152));
             }},
        {.Name = "a calendar's onset moved from 1 to 21 May under a start typed on 1 January",
         .Kind = "CAL",
         .File = "May.CAL",
         .Calendar = "May.CAL",
         .Days = Period::StartTyped,
         .Edit =
             [this] {
                 folder.WaitOutTheClockStep();
                 folder.Write("DATA/May.CAL", FixedOnsetCalendar(141));
             }},
        {.Name = "the soil's field capacity",
         .Kind = "SOL",
         .File = "DeepLoam.SOL",
         .Days = Period::WholeYear,
         .Edit =
             [this] {
                 ChangedByHand("DATA/DeepLoam.SOL", "    4.00    50.0  30.0", "    4.00    50.0  32.0");
             },
         .ChosenAfter = "Pond.SW0"},
        {.Name = "an irrigation depth",
         .Kind = "IRR",
         .File = "Sprinkler.IRR",
         .Edit = [this] { ChangedByHand("DATA/Sprinkler.IRR", "    60        25", "    60        40"); }},
        {.Name = "the bunds' soil fertility",
         .Kind = "MAN",
         .File = "Bunds.MAN",
         .Days = Period::StartTyped,
         .Edit =
             [this] {
                 ChangedByHand("DATA/Bunds.MAN", "     0         : Non-limiting soil fertility",
                               "    40         : Degree of soil fertility stress (%)");
             }},
        {.Name = "the water table's depth",
         .Kind = "GWT",
         .File = "Table.GWT",
         .Edit = [this] { ChangedByHand("DATA/Table.GWT", "     1      1.00", "     1      1.50"); }},
        {.Name = "the pond's soil water",
         .Kind = "SW0",
         .File = "Pond.SW0",
         .Days = Period::WholeYear,
         .Edit =
             [this] {
                 ChangedByHand("DATA/Pond.SW0", "     4.00                  20.00",
                               "     4.00                  25.00");
             }},
        {.Name = "the off-season's mulches",
         .Kind = "OFF",
         .File = "Off.OFF",
         .Edit =
             [this] {
                 ChangedByHand("DATA/Off.OFF", "    30         : percentage", "    50         : percentage");
             }},
        {.Name = "a rain of 30 mm in June",
         .Kind = "PLU",
         .File = "Wageningen.PLU",
         .Days = Period::StartTyped,
         .Edit = [this] { RainOn(test::Day(10, 6, 1992), "      30.0"); }},
        {.Name = "an ETo of 6 mm in June",
         .Kind = "ETo",
         .File = "Wageningen.ETo",
         .Days = Period::WholeYear,
         .Edit = [this] { RainOn(test::Day(10, 6, 1992), "       6.0", "DATA/Wageningen.ETo"); }},
        {.Name = "the climate's description",
         .Kind = "CLI",
         .File = "Wageningen.CLI",
         .Edit =
             [this] { ChangedByHand("DATA/Wageningen.CLI", "Wageningen (Haarweg)", "Wageningen, Haarweg"); }},
    });
}

// A meadow's calendar moved on disk to less than 20 days before the end of the meadow's season, which a
// choice would drop: read again it is refused, and the project written before is refused when opened again,
// rather than starting the meadow on its written days.
TEST_F(OneSeasonOverAChange, AMeadowsCalendarMovedNearTheEndOfItsSeasonIsRefusedReadAgainAndOpenedAgain) {
    EveryKindInUse("Meadow.CRO", "May.CAL", Period::Linked);
    if (HasFatalFailure()) return;
    const ProjectRunBlock written = EnvironmentRunBlock();
    folder.WaitOutTheClockStep();
    folder.Write("DATA/May.CAL", FixedOnsetCalendar(288));
    const SharedStateSnapshot before;
    EXPECT_TRUE(ReadAgainWhatChanged()) << "read again";
    EXPECT_TRUE(test::StatesEqual(before, SharedStateSnapshot()));
    test::FreshStateUnderTheSameProjectName();
    const EnvironmentResult refused = LoadEnvironmentRunBlock(written);
    ASSERT_TRUE(refused) << "opened again on its written days";
    EXPECT_NE(refused->Text.find("May.CAL starts the forage crop of run 1 less than 20 days before the end"),
              std::string::npos)
        << refused->Text;
}

// A meadow of its first year sown three weeks before the end of growth the cold gives (10 October 1992):
// temperatures cooler on disk end it two days sooner, which leaves no season. Read again it is refused with
// the reason, the state as it was; the project written before is refused when opened again.
TEST_F(OneSeasonOverAChange, AMeadowsSeasonCooledBelowThreeWeeksIsRefusedReadAgainAndOpenedAgain) {
    EveryKindInUse("ColdEnd.CRO", "", Period::Linked);
    if (HasFatalFailure()) return;
    ProjectRunBlock written = EnvironmentRunBlock();
    written.FirstCropDay = written.FirstSimDay = test::Day(20, 9, 1992);
    written.LastCropDay = written.LastSimDay = test::Day(10, 10, 1992);
    ASSERT_FALSE(LoadEnvironmentRunBlock(written));
    ASSERT_EQ(Crop.LastCropDay, written.LastCropDay) << "the season ends elsewhere in the cold";
    TemperaturesCooler(2.0);
    const SharedStateSnapshot before;
    const EnvironmentResult refused = ReadAgainWhatChanged();
    ASSERT_TRUE(refused) << "read again into a season of " << Crop.LastCropDay - Crop.FirstCropDay + 1
                         << " days";
    EXPECT_NE(refused->Text.find("a season needs at least 21 days"), std::string::npos) << refused->Text;
    EXPECT_TRUE(test::StatesEqual(before, SharedStateSnapshot()));
    test::FreshStateUnderTheSameProjectName();
    const EnvironmentResult opened = LoadEnvironmentRunBlock(written);
    ASSERT_TRUE(opened) << "opened again into a season of " << Crop.LastCropDay - Crop.FirstCropDay + 1
                        << " days";
    EXPECT_NE(opened->Text.find("a season needs at least 21 days"), std::string::npos) << opened->Text;
}

// A series in use saved by its editor is an edit of a file in use: the crop's season is the one the project
// written before gives on the series now on disk: the cropping end, a harvest before maturity included; the
// onset a calendar searches in the series; the end of a meadow's season its search gives.
TEST_F(OneSeasonOverAChange, ASeriesEditedInUseKeepsTheSeasonTheLoaderGives) {
    const SharedStateSnapshot start;
    const envtable::FolderBytes files = envtable::BytesOf(folder);
    struct Case {
        const char* name;
        std::string crop, calendar;
        Period days;
        std::function<void()> edit;
    };
    const auto rainInJune = [this] { RainOn(test::Day(10, 6, 1992), "      30.0"); };
    const auto rainInMarch = [this] { RainOn(test::Day(2, 3, 1992), "      45.0"); };
    const auto cooler = [this] { TemperaturesCooler(2.0); };
    const Case cases[] = {
        {"rain in June, the period linked", "Generic.CRO", "", Period::Linked, rainInJune},
        {"rain in June, a crop taken off the field early", "Generic.CRO", "", Period::HarvestedEarly,
         rainInJune},
        {"rain early in the window of a calendar that waits for rain", "Generic.CRO", "Rains.CAL",
         Period::Linked, rainInMarch},
        {"cooler under a calendar that waits for warm days", "Generic.CRO", "Warm.CAL", Period::Linked,
         cooler},
        {"cooler under a meadow whose season ends in the cold", "ColdEnd.CRO", "", Period::Linked, cooler},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start.Restore();
        envtable::PutBack(folder, files);
        EveryKindInUse(c.crop, c.calendar, c.days);
        ASSERT_FALSE(HasFatalFailure());
        const ProjectRunBlock written = EnvironmentRunBlock();
        c.edit();
        ASSERT_FALSE(TakeSeriesEditedInUse());
        if (c.days == Period::HarvestedEarly) EXPECT_EQ(Crop.LastCropDay, written.LastCropDay);
        EXPECT_TRUE(OpenedAgain(written, SharedStateSnapshot()));
    }
    start.Restore();
    envtable::PutBack(folder, files);
}

// A crop in a later year of a project on typical years (1902, 1903) keeps that year over temperatures
// changed on disk: read again, its season is the one the project opened again gives, in the run's own
// year: a meadow's first day and the end its search gives in the cold, in its first year of cultivation or
// a later one, and the onset a calendar that waits for warm days gives.
TEST_F(OneSeasonOverAChange, ACropOfALaterTypicalYearKeepsItsYearReadAgainAndOpenedAgain) {
    folder.Write("DATA/Any.Tnx", test::SeriesText("any temperature", 1, 1, 1, 1901, 365, "   12.0   28.0"));
    folder.Write("DATA/Any.ETo", test::SeriesText("any ETo", 1, 1, 1, 1901, 365, "   4.5"));
    folder.Write("DATA/Any.PLU", test::SeriesText("any rain", 1, 1, 1, 1901, 365, "   1.2"));
    SaveClimateFile(DataPath + "Any.CLI", "A typical year", "Any.Tnx", "Any.ETo", "Any.PLU", "MaunaLoa.CO2");
    struct Case {
        const char* name;
        std::string crop, calendar;
        int yearNr, year;
    };
    const Case cases[] = {
        {"a meadow in its first year, in 1902", "ColdEnd.CRO", "", 1, 1902},
        {"a meadow in its second year, in 1903", "ColdEnd.CRO", "", 2, 1903},
        {"a meadow in its first year on the calendar, in 1902", "ColdEnd.CRO", "Warm.CAL", 1, 1902},
        {"a crop on the calendar, in 1903", "Generic.CRO", "Warm.CAL", 1, 1903},
    };
    const SharedStateSnapshot start;
    const envtable::FolderBytes files = envtable::BytesOf(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start.Restore();
        envtable::PutBack(folder, files);
        ASSERT_FALSE(ChooseFile("CLI", "Any.CLI"));
        GrowingPeriodFit fit;
        ASSERT_FALSE(ChooseFileAndFit("CRO", c.crop, fit));
        ASSERT_FALSE(fit.StartRefused);
        if (!c.calendar.empty()) ASSERT_FALSE(ChooseFileAndFit("CAL", c.calendar, fit));
        ProjectRunBlock written = EnvironmentRunBlock();
        for (int* day :
             {&written.FirstSimDay, &written.LastSimDay, &written.FirstCropDay, &written.LastCropDay})
            *day = test::InYear(*day, c.year);
        written.YearNr = c.yearNr;
        ASSERT_FALSE(LoadEnvironmentRunBlock(written));
        const int first = Crop.FirstCropDay, season = Crop.LastCropDay - Crop.FirstCropDay;
        const bool meadow = c.crop == "ColdEnd.CRO";
        if (meadow)
            EXPECT_EQ(Crop.LastCropDay, test::Day(30, 11, c.year)) << "no cold ends the season earlier";
        // Cold every day: three from 1 October end the meadow's season the day after, on 4 October; a crop
        // that waits for warm days waits to the last day of the calendar's window, 29 June.
        folder.WaitOutTheClockStep();
        folder.Write("DATA/Any.Tnx",
                     test::SeriesText("any temperature", 1, 1, 1, 1901, 365, "    0.0   16.0"));
        const EnvironmentResult refused = ReadAgainWhatChanged();
        ASSERT_FALSE(refused) << refused->Text;
        if (meadow) {
            EXPECT_EQ(Crop.LastCropDay, test::Day(4, 10, c.year));
            EXPECT_LT(Crop.LastCropDay - Crop.FirstCropDay, season);
        }
        EXPECT_EQ(Crop.FirstCropDay, c.calendar.empty() ? first : test::Day(29, 6, c.year));
        EXPECT_TRUE(OpenedAgain(written, SharedStateSnapshot()));
    }
    start.Restore();
    envtable::PutBack(folder, files);
}

// Files read again that leave every day where it was leave the period as the user set it: one set apart on
// the crop's very days stays apart, as it does without the edit.
TEST_F(OneSeasonOverAChange, AFileReadAgainLinksNoPeriodTheUserSetApart) {
    EveryKindInUse("Generic.CRO", "", Period::Linked);
    ASSERT_FALSE(HasFatalFailure());
    Simulation.PeriodFollowsCrop = false;
    ChangedByHand("DATA/Bunds.MAN", "     0         : Non-limiting soil fertility",
                  "    40         : Degree of soil fertility stress (%)");
    ASSERT_FALSE(ReadAgainWhatChanged());
    EXPECT_EQ(FieldManagement.FertilityStress, 40);
    EXPECT_FALSE(Simulation.PeriodFollowsCrop);
}

} // namespace

namespace {

// What a season run on the state in force gives: the days the run simulated its crop and itself on, and
// the yield. The state is given back as it was.
struct SeasonRun {
    int FirstSimDay = 0, LastSimDay = 0, FirstCropDay = 0, LastCropDay = 0;
    double Yield = 0.0;
    bool operator==(const SeasonRun&) const = default;
};
std::ostream& operator<<(std::ostream& out, const SeasonRun& s) {
    return out << "simulation " << s.FirstSimDay << ".." << s.LastSimDay << ", crop " << s.FirstCropDay
               << ".." << s.LastCropDay << ", yield " << s.Yield;
}
SeasonRun RunSeasonInForce() {
    const SharedStateSnapshot before;
    SeasonRunner runner;
    runner.Activate();
    rep_StopPoint all;
    all.RunNrToGo = 1;
    runner.Continue(all);
    const SeasonRun run{Simulation.FirstSimDay, Simulation.LastSimDay, Crop.FirstCropDay, Crop.LastCropDay,
                        std::round(1000.0 * SeasonTotals[SeasonSum::Yield]) / 1000.0};
    runner.Close(false);
    before.Restore();
    return run;
}

// One set of files gives one season whatever the climate and whatever the road: on a station, a typical
// year and without a climate, a crop (in calendar days or degree-days) placed by a calendar whose window
// opens early in the year or in December (its onset found before or after New Year), a file edited on disk
// (the crop's maturity, its base temperature, the calendar's criterion, the window's first day; a crop
// without a calendar too) is read
// again as the run reads it, chosen again, and the project written before the edit opened again: the
// three states are one, and so are the seasons the run gives on them.
class OneSeasonOnEveryClimate : public OneSeasonOverAChange {
protected:
    // An onset window of 90 days; a temperature criterion held on 10 successive days.
    static std::string Calendar(const std::string& Description, int FirstDay, int Criterion,
                                const std::string& Value) {
        return test::GeneratedCalendarText(Description, FirstDay, 90, Criterion, Value,
                                           Criterion > 10 ? 10 : -9);
    }
};

TEST_F(OneSeasonOnEveryClimate, AFileEditedOnDiskGivesOneSeasonByEveryRoad) {
    test::WriteTypicalYearClimate(folder, "Typical");
    struct CalendarKind {
        const char* Name;
        int FirstDay, Criterion;
        const char* Value;
    };
    // Rain of 120 mm from 1 December, a mean of 6 degrees on 10 days from 15 December (without a climate,
    // whose default temperatures hold it every day, found on 24 December, or on 3 January once the window
    // opens ten days later), 40 mm from 1 March.
    const CalendarKind calendars[] = {{"rain from December", 335, 1, "120"},
                                      {"warm days from mid-December", 349, 12, "6.0"},
                                      {"rain from March", 60, 1, "40"},
                                      {"none", 0, 0, ""}};
    const std::pair<const char*, const char*> climates[] = {
        {"a station", "Wageningen.CLI"}, {"a typical year", "Typical.CLI"}, {"no climate", ""}};
    const std::pair<const char*, const char*> crops[] = {{"calendar days", "Generic.CRO"},
                                                         {"degree-days", "GenericGDD.CRO"}};
    struct Edit {
        const char* Name;
        const char* Kind;
        std::function<void(const CalendarKind&, const std::string& Crop)> Apply;
    };
    const auto calendarAs = [this](const CalendarKind& c, int FirstDay, int Criterion, const char* Value) {
        folder.WaitOutTheClockStep();
        folder.Write("DATA/Onset.CAL", Calendar(c.Name, FirstDay, Criterion, Value));
    };
    const Edit edits[] = {
        {"the crop's maturity lengthened", "CRO",
         [this](const CalendarKind&, const std::string& crop) {
             if (crop == "Generic.CRO")
                 CropMaturity("   140");
             else
                 ChangedByHand("DATA/GenericGDD.CRO", "  1294         : GDDays: from sowing to maturity",
                               "  1450         : GDDays: from sowing to maturity");
         }},
        {"the crop's base temperature from 5.5 to 8.2", "CRO",
         [this](const CalendarKind&, const std::string& crop) {
             ChangedByHand("DATA/" + crop, "     5.5       : Base temperature",
                           "     8.2       : Base temperature");
         }},
        {"the calendar's criterion from rain to temperature or back", "CAL",
         [calendarAs](const CalendarKind& c, const std::string&) {
             if (c.Criterion > 10)
                 calendarAs(c, c.FirstDay, 1, "40");
             else
                 calendarAs(c, c.FirstDay, 12, "6.0");
         }},
        {"the calendar's window ten days later", "CAL",
         [calendarAs](const CalendarKind& c, const std::string&) {
             calendarAs(c, c.FirstDay + 10, c.Criterion, c.Value);
         }},
        {"the calendar's window ten days earlier", "CAL",
         [calendarAs](const CalendarKind& c, const std::string&) {
             calendarAs(c, c.FirstDay - 10, c.Criterion, c.Value);
         }},
    };
    // A calendar's onset lies in a window of the calendar that starts within the data (on or after 1 January
    // 1901 on a climate of no date): an onset found after New Year lies in the year after the window's first
    // day, never in a window before the data.
    const auto inItsWindow = [] {
        if (!FileInUse(CalendarFile) || !Onset.OnsetGenerated) return testing::AssertionSuccess();
        const int day = Crop.FirstCropDay;
        int d = 0, m = 0, y = 0;
        DayNumberToDate(Onset.WindowFirstDay, d, m, y);
        const int first = DateToDayNumber(d, m, OnsetWindowYear(day, Onset)),
                  last = first + Onset.WindowLength - 1;
        const int dataFirst =
            ClimateLinkedToYear() ? ClimRecord.PeriodStartDayNumber : DateToDayNumber(1, 1, 1901);
        return envtable::Holds(first <= day && day <= last && first >= dataFirst,
                               "the crop starts on day " + std::to_string(day) +
                                   ", in no onset window within the data (the one "
                                   "before it holds days " +
                                   std::to_string(first) + " to " + std::to_string(last) + ")");
    };
    const SharedStateSnapshot start;
    const envtable::FolderBytes files = envtable::BytesOf(folder);
    for (const auto& [climateName, climate] : climates)
        for (const CalendarKind& calendar : calendars)
            for (const auto& [cropName, crop] : crops)
                for (const Edit& edit : edits) {
                    const bool noCalendar = calendar.FirstDay == 0;
                    if (noCalendar && std::string(edit.Kind) == "CAL") continue;
                    SCOPED_TRACE(std::string(climateName) + ", a calendar of " + calendar.Name +
                                 ", a crop in " + cropName + ": " + edit.Name);
                    start.Restore();
                    envtable::PutBack(folder, files);
                    folder.Write("DATA/Onset.CAL", Calendar(calendar.Name, calendar.FirstDay,
                                                            calendar.Criterion, calendar.Value));
                    if (*climate) ASSERT_FALSE(ChooseFile("CLI", climate));
                    GrowingPeriodFit fit;
                    ASSERT_FALSE(ChooseFileAndFit("CRO", crop, fit));
                    ASSERT_FALSE(ChooseFile("SOL", "DeepLoam.SOL"));
                    if (!noCalendar) ASSERT_FALSE(ChooseFileAndFit("CAL", "Onset.CAL", fit));
                    ASSERT_FALSE(RefusalOfFit(fit)) << RefusalOfFit(fit)->Text;
                    EXPECT_TRUE(inItsWindow()) << "chosen";
                    const ProjectRunBlock written = EnvironmentRunBlock();
                    EXPECT_TRUE(OpenedAgain(written, SharedStateSnapshot()))
                        << "opened again before the edit";
                    const SharedStateSnapshot before;
                    edit.Apply(calendar, crop);
                    if (HasFatalFailure()) return;
                    const std::string file = std::string(edit.Kind) == "CAL" ? "Onset.CAL" : crop;

                    const EnvironmentResult refused = ReadAgainWhatChanged();
                    ASSERT_FALSE(refused) << refused->Text;
                    const SharedStateSnapshot readAgain;
                    EXPECT_TRUE(inItsWindow()) << "read again";
                    const SeasonRun run = RunSeasonInForce();

                    before.Restore();
                    ASSERT_FALSE(ChooseFileAndFit(edit.Kind, file, fit));
                    EXPECT_FALSE(RefusalOfFit(fit));
                    EXPECT_TRUE(test::StatesEqual(readAgain, SharedStateSnapshot())) << "chosen again";

                    EXPECT_TRUE(OpenedAgain(written, readAgain)) << "opened again";
                    EXPECT_EQ(RunSeasonInForce(), run) << "the season of the project opened again";
                }
    start.Restore();
    envtable::PutBack(folder, files);
}

// A crop taken off the field 90 days after its first day under a simulation of the whole year keeps that end
// on every climate, opened again and over a longer cycle read again: the end is the run's own, and the run
// says the crop ends short of its maturity.
TEST_F(OneSeasonOnEveryClimate, ACropTakenOffBeforeMaturityKeepsItsEndOnEveryClimate) {
    test::WriteTypicalYearClimate(folder, "Typical");
    const SharedStateSnapshot start;
    const envtable::FolderBytes files = envtable::BytesOf(folder);
    for (const char* climate : {"Wageningen.CLI", "Typical.CLI", ""}) {
        SCOPED_TRACE(*climate ? climate : "no climate");
        start.Restore();
        envtable::PutBack(folder, files);
        if (*climate) ASSERT_FALSE(ChooseFile("CLI", climate));
        ASSERT_FALSE(ChooseFile("CRO", "Generic.CRO"));
        ProjectRunBlock early = EnvironmentRunBlock();
        const int year = YearOfDayNumber(early.FirstCropDay);
        early.FirstSimDay = test::Day(1, 1, year);
        early.LastSimDay = test::Day(31, 12, year);
        early.LastCropDay = early.FirstCropDay + 89;
        test::FreshStateUnderTheSameProjectName();
        ASSERT_FALSE(LoadEnvironmentRunBlock(early));
        EXPECT_EQ(Crop.LastCropDay, early.LastCropDay) << "opened again";
        EXPECT_FALSE(CroppingEndShortOfMaturityText().empty());
        CropMaturity("   140");
        ASSERT_FALSE(ReadAgainWhatChanged());
        EXPECT_EQ(Crop.LastCropDay, early.LastCropDay) << "read again";
        EXPECT_TRUE(OpenedAgain(early, SharedStateSnapshot()));
    }
    start.Restore();
    envtable::PutBack(folder, files);
}

} // namespace
