// A file of the environment chosen, chosen with the fit of the growing period it moves, chosen from a
// folder, and read again from disk; the queries of the table of kinds.
#include "environment/ChooseFile.h"
#include "core/DayNumbers.h"
#include "environment/ChooseFileTable.h"
#include "environment/ClimateEnvironment.h"
#include "environment/Environment.h"
#include "environment/EnvironmentInternal.h"
#include "environment/EnvironmentTable.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using envtable::Holds;
using envtable::ProfileDepth;
using envtable::Row;

// The tests below start from the climate and crop that SetUp puts in use. A row that needs the
// user's own simulation period calls YearPeriod while arranging and YearPeriodKept while checking;
// the two name the same days and have to be changed together. A choice returns an empty result
// when it is taken and a refusal otherwise, so ASSERT_FALSE around it means that it went through.
class ChoosingFiles : public envtable::EnvironmentTable {
protected:
    // The example's climate and the generic crop.
    void SetUp() override {
        EnvironmentTable::SetUp();
        ASSERT_FALSE(ChooseFile("CLI", "Wageningen.CLI"));
        // Chosen after the climate, so the crop takes its days with that climate already in use.
        ASSERT_FALSE(ChooseFile("CRO", "Generic.CRO"));
    }
    // The simulation period set apart from the crop: 1 January - 31 December 1992.
    static void YearPeriod() {
        // A failed ASSERT returns from this helper alone, which is why it is void; the caller
        // carries on after it.
        ASSERT_FALSE(ChangeSimulationPeriod(test::Day(1, 1, 1992), test::Day(31, 12, 1992)));
        // A period equal to the crop's own days would be marked as following the crop, and a later
        // check that the user's period was kept would then say nothing.
        ASSERT_FALSE(Simulation.PeriodFollowsCrop);
    }
    // Checks the flag as well as the two days, because a period with the right days that follows
    // the crop is no longer the one the user set.
    static testing::AssertionResult YearPeriodKept() {
        return Holds(Simulation.FirstSimDay == test::Day(1, 1, 1992) &&
                         Simulation.LastSimDay == test::Day(31, 12, 1992) && !Simulation.PeriodFollowsCrop,
                     "the period the user set is gone");
    }
};

// The rows count on starting from the fixture's state and not from one another's choices: the row
// that chooses Generic.CRO again needs it in use, although an earlier row chose Roots40.CRO.
// Refused rows name the file at fault, which need not be the one chosen: NoRain.CLI is refused
// under Missing.PLU, the series it names.
TEST_F(ChoosingFiles, ChooseFile) {
    // Constructing a snapshot copies the shared state of that moment, so it is kept optional and
    // filled while its row is arranged, not when the table is built.
    std::optional<SharedStateSnapshot> before;
    const auto hold = [&before] { before.emplace(); };
    RunTable({
        {.Name = "a climate, with its series",
         .Arrange = [] { LoadInitialSettings(); },
         .Step = [] { return ChooseFile("CLI", "Wageningen.CLI"); },
         .Then =
             [] {
                 // One choice of the climate brings its series with it. The row first goes back to
                 // the initial settings, since SetUp has already put this climate and its series
                 // in use.
                 return Holds(RainFile == "Wageningen.PLU" && TemperatureFile == "Wageningen.Tnx", RainFile);
             }},
        {.Name = "a crop rooting shallower after another deepened the soil: the soil's own profile",
         .Arrange =
             [] {
                 // The soil comes first, under the generic crop, so that the crop chosen in the
                 // step finds a profile deepened for other roots.
                 ASSERT_FALSE(ChooseFile("SOL", "Thin.SOL"));
                 // Shows that the generic crop did deepen the profile to 1.00. Without this, the
                 // 0.50 expected after the step could come from a profile that was not deepened at
                 // all.
                 ASSERT_NEAR(ProfileDepth(), 1.00, 1e-9);
             },
         .Step = [] { return ChooseFile("CRO", "Roots40.CRO"); },
         .Then = [] { return Holds(std::abs(ProfileDepth() - 0.50) < 1e-9, "the profile stays deepened"); }},
        {.Name = "a soil shallower than the roots, deepened to them",
         .Step = [] { return ChooseFile("SOL", "Thin.SOL"); },
         .Then = [] { return Holds(std::abs(ProfileDepth() - 1.00) < 1e-9, "the profile is not deepened"); }},
        {.Name = "initial conditions",
         .Step = [] { return ChooseFile("SW0", "Pond.SW0"); },
         .Then = [] { return Holds(SWCIniFile == "Pond.SW0", SWCIniFile); }},
        {.Name = "no initial conditions",
         .Arrange = [] { ASSERT_FALSE(ChooseFile("SW0", "Pond.SW0")); },
         .Step = [] { return ChooseFile("SW0", "(None)"); },
         .Then = [] { return Holds(SWCIniFile == "(None)", SWCIniFile); }},
        {.Name = "a water table",
         .Step = [] { return ChooseFile("GWT", "Table.GWT"); },
         .Then = [] { return Holds(GroundWaterFile == "Table.GWT", GroundWaterFile); }},
        {.Name = "an irrigation schedule",
         .Step = [] { return ChooseFile("IRR", "Sprinkler.IRR"); },
         .Then = [] { return Holds(IrrigationFile == "Sprinkler.IRR", IrrigationFile); }},
        {.Name = "the file in use chosen again as read: nothing done",
         .Arrange = hold,
         .Step = [] { return ChooseFile("CRO", "Generic.CRO"); },
         .Then = [&before] { return test::StatesEqual(*before, SharedStateSnapshot()); }},
        {.Name = "a kind that is not chosen so",
         .Step = [] { return ChooseFile("PRM", "Wageningen.PRM"); },
         .Refuses = "Wageningen.PRM"},
        {.Name = "a file that is not there",
         .Step = [] { return ChooseFile("CRO", "Missing.CRO"); },
         .Refuses = "Missing.CRO"},
        {.Name = "a crop its reader refuses",
         .Step = [] { return ChooseFile("CRO", "Broken.CRO"); },
         .Refuses = "Broken.CRO",
         .Line = 5},
        {.Name = "a soil its reader refuses",
         .Step = [] { return ChooseFile("SOL", "Broken.SOL"); },
         .Refuses = "Broken.SOL",
         .Line = 3},
        {.Name = "a climate naming a series that is not there",
         .Step = [] { return ChooseFile("CLI", "NoRain.CLI"); },
         .Refuses = "Missing.PLU"},
    });
}

// The step the choice and the fit of the growing period make together; a start the fit refuses is
// returned as its refusal.
EnvironmentResult ChooseAndFit(const std::string& kind, const std::string& name) {
    GrowingPeriodFit fit;
    // The choice's own refusal goes back at once: when the file was not taken, there is no start
    // of the crop to report on.
    if (EnvironmentResult refused = ChooseFileAndFit(kind, name, fit)) return refused;
    // Empty when the start was accepted, so the caller reads it as success just as it reads an
    // empty result of ChooseFile.
    return fit.StartRefused;
}

// The calendar, crop and climate rows go through the fit, while the soil row shows a kind that has
// none. For the refusal past the data, the crop is first moved to 1 April 1999, so the calendar's
// onset falls on 1 December 1999; a crop of 125 days sown then would mature on 3 April 2000, after
// the climate data end.
TEST_F(ChoosingFiles, ChooseFileAndFit) {
    RunTable({
        {.Name = "a fixed onset: the crop starts on it",
         .Step = [] { return ChooseAndFit("CAL", "December.CAL"); },
         .Then =
             [] {
                 int d = 0, m = 0, y = 0;
                 // The day and month are compared and the year is left out, because the calendar
                 // fixes the onset within a year and not the year itself.
                 DayNumberToDate(Crop.FirstCropDay, d, m, y);
                 return Holds(d == 1 && m == 12 && CalendarFile == "December.CAL",
                              "not started on 1 December");
             }},
        {.Name = "an onset after rain, searched in its window",
         .Step = [] { return ChooseAndFit("CAL", "Rains.CAL"); },
         .Then = [] { return Holds(CalendarFile == "Rains.CAL", CalendarFile); }},
        {.Name = "a crop",
         .Step = [] { return ChooseAndFit("CRO", "Roots40.CRO"); },
         .Then = [] { return Holds(CropFile == "Roots40.CRO", CropFile); }},
        {.Name = "a climate",
         .Arrange = [] { LoadInitialSettings(); },
         .Step = [] { return ChooseAndFit("CLI", "Wageningen.CLI"); },
         .Then = [] { return Holds(ClimFile == "Wageningen.CLI", ClimFile); }},
        {.Name = "a kind without a fit, chosen as ChooseFile chooses it",
         .Step = [] { return ChooseAndFit("SOL", "Thin.SOL"); },
         .Then = [] { return Holds(std::abs(ProfileDepth() - 1.00) < 1e-9, "the profile is not deepened"); }},
        {.Name = "an onset whose crop matures past the data",
         .Arrange =
             [] { ASSERT_FALSE(StartCropOn(test::Day(1, 4, 1999), Crop.FirstCropDay, Crop.LastCropDay)); },
         .Step = [] { return ChooseAndFit("CAL", "December.CAL"); },
         .Refuses = "Wageningen.CLI"},
        {.Name = "a crop its reader refuses",
         .Step = [] { return ChooseAndFit("CRO", "Broken.CRO"); },
         .Refuses = "Broken.CRO",
         .Line = 5},
        {.Name = "a climate naming a series that is not there",
         .Step = [] { return ChooseAndFit("CLI", "NoRain.CLI"); },
         .Refuses = "Missing.PLU"},
    });
}

// The caller gives ChooseCreatedCrop the sowing day, so a calendar in use has to give way to it.
// The lambdas split the work: made and madeAgain prepare the files, create builds the step, and
// sownOn and cycleOf check the crop, the simulation period and, for sownOn, the calendar.
TEST_F(ChoosingFiles, ChooseCreatedCrop) {
    // The generic crop's file as the creation dialog has just written it under a new name; the onset after
    // rain in use.
    const auto made = [this] {
        // A byte copy under another name, so Fresh.CRO has the generic crop's cycle of 125 days.
        // Sown on 1 December 1999 it would mature on 3 April 2000, which is why that row is
        // refused.
        folder.Write("DATA/Fresh.CRO", folder.Read("DATA/Generic.CRO"));
        ASSERT_FALSE(ChooseAndFit("CAL", "Rains.CAL"));
        // Makes sure that the calendar survived its own fit; otherwise the later check that it was
        // dropped would hold without the step doing anything.
        ASSERT_EQ(CalendarFile, "Rains.CAL");
    };
    // Returns the step for a row. Name and day are captured by value because the returned function
    // runs after this call has ended.
    const auto create = [](const char* name, int firstDay) {
        return [name, firstDay] {
            GrowingPeriodFit fit;
            // The refusal of a start past the data is expected in the returned result, so the fit
            // is not looked at here, unlike in ChooseAndFit.
            return ChooseCreatedCrop(name, firstDay, fit);
        };
    };
    // The crop's first day, the simulation's first day and the onset year have to agree: for 1
    // June 1992 the onset year is 1992. The calendar must be out of use as well.
    const auto sownOn = [](int day) {
        int d = 0, m = 0, year = 0;
        DayNumberToDate(day, d, m, year);
        return Holds(CropFile == "Fresh.CRO" && Crop.FirstCropDay == day && Simulation.FirstSimDay == day &&
                         Simulation.OnsetYear == year && !FileInUse(CalendarFile),
                     "not the new crop on its day, without the calendar");
    };
    // The crop in use from 13 March 1995, its file deleted and the creation dialog's file written under its
    // name with a cycle of `days`: the new crop sown earlier, on 13 February, ends on its own maturity.
    const auto madeAgain = [this](int days) {
        // From 13 March 1995 the 125 days of the old crop end on 15 July 1995. Both new cycles end
        // earlier, so an end left over from the old crop would show.
        ASSERT_FALSE(StartCropOn(test::Day(13, 3, 1995), Crop.FirstCropDay, Crop.LastCropDay));
        // Read before the file is removed, since the new file is made from these bytes.
        std::string bytes = folder.Read("DATA/Generic.CRO");
        folder.Remove("DATA/Generic.CRO");
        // Has to match the line in Generic.CRO character for character, because it is searched for
        // as it stands; its first six characters hold the number.
        const std::string maturity = "   125         : Calendar Days: from sowing to maturity";
        // Overwrites the six characters of the number, so 150 takes the place of 125 without
        // shifting the rest of the line. With 125 the bytes stay as they were, which is what the
        // first of the two rows needs. Were the text not found, replace would throw
        // std::out_of_range.
        bytes.replace(bytes.find(maturity), 6, rt::FormatInt(days, 6));
        folder.Write("DATA/Generic.CRO", bytes);
    };
    // The first day counts as a day of the cycle, hence the minus one: 125 days from 13 February
    // 1995 end on 17 June, and 150 days end on 12 July.
    const auto cycleOf = [](int days) {
        const int first = test::Day(13, 2, 1995);
        return Holds(CropFile == "Generic.CRO" && Crop.FirstCropDay == first &&
                         Crop.LastCropDay == first + days - 1 && Simulation.LastSimDay == Crop.LastCropDay,
                     "not the new crop's cycle: " + rt::Trim(DayNumberToText(Crop.LastCropDay)));
    };
    RunTable({
        {.Name = "sown on 1 June 1995: the crop and the simulation from that day, the calendar dropped",
         .Arrange = made,
         .Step = create("Fresh.CRO", test::Day(1, 6, 1995)),
         .Then = [&sownOn] { return sownOn(test::Day(1, 6, 1995)); }},
        {.Name = "a period set apart starts on the new crop's day",
         .Arrange =
             [&made] {
                 // The calendar is fitted before the period is set, because moving the crop takes
                 // a period set apart along with it.
                 made();
                 YearPeriod();
             },
         .Step = create("Fresh.CRO", test::Day(1, 6, 1992)),
         .Then = [&sownOn] { return sownOn(test::Day(1, 6, 1992)); }},
        {.Name = "made again with the same bytes under the name of the crop in use, its file deleted",
         .Arrange = [&madeAgain] { madeAgain(125); },
         .Step = create("Generic.CRO", test::Day(13, 2, 1995)),
         .Then = [&cycleOf] { return cycleOf(125); }},
        {.Name = "made again with another cycle under the name of the crop in use, its file deleted",
         .Arrange = [&madeAgain] { madeAgain(150); },
         .Step = create("Generic.CRO", test::Day(13, 2, 1995)),
         .Then = [&cycleOf] { return cycleOf(150); }},
        {.Name = "sown on 1 December 1999, maturing past the data: refused, the calendar kept",
         .Arrange = made,
         .Step = create("Fresh.CRO", test::Day(1, 12, 1999)),
         .Refuses = "Wageningen.CLI"},
        {.Name = "a file that is not there",
         .Arrange = made,
         .Step = create("Missing.CRO", test::Day(1, 6, 1995)),
         .Refuses = "Missing.CRO"},
    });
}

// ChooseFileAt is given the kind's row, the name and the full path, so the folder is the caller's
// choice. In the last row Roots40.CRO exists in DATA but not in OBS; the refusal has to name the
// OBS path, which shows that the data folder is not searched instead.
TEST_F(ChoosingFiles, ChooseFileAt) {
    const FileKindRow& crops = *FileKindRowOf("CRO");
    RunTable({
        {.Name = "a crop from another folder",
         .Arrange = [this] { folder.Write("OBS/Elsewhere.CRO", folder.Read("DATA/Roots40.CRO")); },
         .Step = [&crops,
                  this] { return ChooseFileAt(crops, "Elsewhere.CRO", folder.Path("OBS/Elsewhere.CRO")); },
         .Then = [this] { return Holds(CropFileFull == folder.Path("OBS/Elsewhere.CRO"), CropFileFull); }},
        {.Name = "the crop in use changed by hand, chosen again: read again, the user's period kept",
         .Arrange =
             [this] {
                 YearPeriod();
                 // One letter changes case, so the file keeps its length and its days. The
                 // description is then what tells whether the file was read again.
                 ChangedByHand("DATA/Generic.CRO", "a generic crop", "A generic crop");
             },
         .Step = [&crops] { return ChooseFileAt(crops, CropFile, CropFileFull); },
         .Then =
             [] {
                 // The period counts only once the new description shows that the file was read;
                 // otherwise the row fails and shows the description found.
                 return CropDescription == "A generic crop" ? YearPeriodKept()
                                                            : Holds(false, CropDescription);
             }},
        {.Name = "a folder without the file",
         .Step = [&crops,
                  this] { return ChooseFileAt(crops, "Roots40.CRO", folder.Path("OBS/Roots40.CRO")); },
         .Refuses = "OBS/Roots40.CRO"},
    });
}

// ReadFileAgainAt gets a kind and no name: it reads whatever file of that kind is in use. The rows
// therefore change or remove a file that is in use already and then ask for its kind.
TEST_F(ChoosingFiles, ReadFileAgainAt) {
    const auto again = [](const char* kind) {
        return [kind] { return ReadFileAgainAt(*FileKindRowOf(kind)); };
    };
    RunTable({
        {.Name = "a crop changed by hand: the user's period kept",
         .Arrange =
             [this] {
                 YearPeriod();
                 ChangedByHand("DATA/Generic.CRO", "a generic crop", "A generic crop");
             },
         .Step = again("CRO"),
         .Then =
             [] {
                 return CropDescription == "A generic crop" ? YearPeriodKept()
                                                            : Holds(false, CropDescription);
             }},
        {.Name = "a climate changed by hand: the user's period kept",
         .Arrange =
             [this] {
                 YearPeriod();
                 // The edit touches punctuation in a text and none of the days, so the user's
                 // period has no reason to move.
                 ChangedByHand("DATA/Wageningen.CLI", "Wageningen (Haarweg)", "Wageningen, Haarweg");
             },
         .Step = again("CLI"),
         .Then = [] { return YearPeriodKept(); }},
        {.Name = "a soil changed by hand",
         .Arrange =
             [this] {
                 // Puts this soil in use first, since the step reads the soil in use and the edit
                 // below is made to this file.
                 ASSERT_FALSE(ChooseFile("SOL", "DeepLoam.SOL"));
                 // Raises 30.0 to 32.0 in the horizon that the check reads as SoilHorizons[0].FC.
                 // The spacing belongs to the text searched for and must match the file.
                 ChangedByHand("DATA/DeepLoam.SOL", "    4.00    50.0  30.0", "    4.00    50.0  32.0");
             },
         .Step = again("SOL"),
         .Then = [] { return Holds(std::abs(SoilHorizons[0].FC - 32.0) < 1e-9, "the field capacity read"); }},
        {.Name = "a crop broken by hand",
         .Arrange =
             [this] {
                 ChangedByHand("DATA/Generic.CRO", "     1         : Crop is sown",
                               "     x         : Crop is sown");
             },
         .Step = again("CRO"),
         .Refuses = "Generic.CRO",
         .Line = 5},
        {.Name = "a crop gone from the disk",
         .Arrange = [this] { folder.Remove("DATA/Generic.CRO"); },
         .Step = again("CRO"),
         .Refuses = "Generic.CRO"},
    });
}

TEST_F(ChoosingFiles, TheKindsTable) {
    EXPECT_EQ(ChoosableFileKinds(),
              (std::vector<std::string>{"CLI", "TMP", "ETo", "PLU", "CO2", "CAL", "CRO", "IRR", "MAN", "SOL",
                                        "GWT", "SW0", "OFF", "OBS"}));
    // Gives the soil a file other than the one in use from the set-up, so that the SOL case below
    // checks a choice made here.
    ASSERT_FALSE(ChooseFile("SOL", "Thin.SOL"));
    struct Case {
        const char* Kind;
        bool Choosable;
        std::string InUse, FullInUse;
    };
    // A file in use has a full name made of DataPath and its name. With no file in use, as for
    // SW0, and for kinds that cannot be chosen, both names are plain (None) without a folder in
    // front.
    const Case cases[] = {
        {"CRO", true, "Generic.CRO", DataPath + "Generic.CRO"},
        {"SOL", true, "Thin.SOL", DataPath + "Thin.SOL"},
        {"PLU", true, "Wageningen.PLU", DataPath + "Wageningen.PLU"},
        {"SW0", true, "(None)", "(None)"},
        {"PRM", false, "(None)", "(None)"},
        {"", false, "(None)", "(None)"},
    };
    for (const Case& c : cases) {
        // Adds the kind to the message of whichever of the three checks fails in this round.
        SCOPED_TRACE(c.Kind);
        EXPECT_EQ(IsChoosableFileKind(c.Kind), c.Choosable);
        EXPECT_EQ(FileOfKindInUse(c.Kind), c.InUse);
        EXPECT_EQ(FullNameOfKindInUse(c.Kind), c.FullInUse);
    }
}

// The kinds that answer true; the others answer false.
TEST_F(ChoosingFiles, FileOfKindChangedSinceRead) {
    using Kinds = std::vector<std::string>;
    // Goes through the kinds in the order of ChoosableFileKinds, so an expected list has to keep
    // that order: CLI stands before PLU.
    const std::function<Kinds()> changed = [] {
        Kinds kinds;
        for (const std::string& kind : ChoosableFileKinds())
            if (FileOfKindChangedSinceRead(kind)) kinds.push_back(kind);
        return kinds;
    };
    // A changed rain series makes the climate that names it answer true as well, a deleted file
    // counts as changed, and an edit to Roots40.CRO, which is not in use, goes unreported.
    RunQueries<Kinds>(
        changed,
        {
            {"nothing changed", [] {}, {}},
            {"the crop's first line",
             [this] { ChangedByHand("DATA/Generic.CRO", "a generic crop", "A generic crop"); },
             {"CRO"}},
            {"a series of the climate: the climate too",
             [this] { ChangedByHand("DATA/Wageningen.PLU", "daily rainfall", "Daily rainfall"); },
             {"CLI", "PLU"}},
            {"the crop gone", [this] { folder.Remove("DATA/Generic.CRO"); }, {"CRO"}},
            {"a file not in use", [this] { ChangedByHand("DATA/Roots40.CRO", "Shallow", "shallow"); }, {}},
        });
}

} // namespace
