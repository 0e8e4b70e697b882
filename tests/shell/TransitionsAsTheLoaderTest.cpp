// Every transition of the environment ends where the loader would: a crop taken after another crop's roots
// deepened the soil, a file read again from disk whatever step reads it first, a climate file saved from
// the climate window and then changed by hand, a series changed on disk under an onset calendar, and days
// the loader would refuse.
#include "climate/windows/ClimateFileWindow.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/FileSteps.h"
#include "core/InitialConditions.h"
#include "crop_annual/windows/CropUnit.h"
#include "dialogs/SelectSimple.h"
#include "environment/ChangedOnDisk.h"
#include "environment/ChooseFile.h"
#include "environment/ClimateEnvironment.h"
#include "environment/EnvironmentInternal.h"
#include "environment/ProjectRuns.h"
#include "shell/EnvironmentRoads.h"
#include "support/DataFiles.h"
#include "support/Dates.h"

#include <functional>
#include <string>

namespace {

class TransitionRoads : public EnvironmentRoads {
public:
    void SetUp() override {
        EnvironmentRoads::SetUp();
        user.AllowMessages();
        WriteShallowCropAndThinSoil();
    }

    // The text of the file `rel` with its first occurrence of `from` replaced by `to`, by hand.
    void ByHand(const std::string& rel, const std::string& from, const std::string& to) {
        std::string text = folder.Read(rel);
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << rel << " holds no " << from;
        text.replace(at, from.size(), to);
        folder.Write(rel, text);
    }

    // The state the loader gives for the run block `Run` (the days the user had) on the files now on disk;
    // the state reached stays.
    static testing::AssertionResult AsTheLoaderGivesFor(const ProjectRunBlock& Run) {
        const SharedStateSnapshot reached;
        const EnvironmentResult refused = LoadEnvironmentRunBlock(Run);
        const SharedStateSnapshot loaded;
        reached.Restore();
        if (refused) return testing::AssertionFailure() << "the loader refused: " << refused->Text;
        return test::StatesEqual(reached, loaded);
    }
};

double CompartmentsReach() {
    double depth = 0.0;
    for (int i = 0; i < NrCompartments; ++i)
        depth += SoilCompartments[i].Thickness;
    return depth;
}

double ProfileDepth() {
    double depth = 0.0;
    for (int h = 0; h < SoilProfile.HorizonCount; ++h)
        depth += SoilHorizons[h].Thickness;
    return depth;
}

// A soil of 0.50 m deepened to 1.00 m under the generic crop, then a crop rooting to 0.40 m chosen: the
// profile and its compartments are the file's again, as a fresh load gives them (the season drained more
// through the deepened profile). Roots typed to 2.50 m in the crop editor on the 2.00 m example soil deepen
// it to 2.50 m, as the loader does.
TEST_F(TransitionRoads, ACropTakenAfterAnotherDeepenedTheSoilHasTheLoadersProfile) {
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "Generic.CRO");
    Choose(m->SoilButton, "Thin.SOL");
    ASSERT_NEAR(ProfileDepth(), 1.00, 1e-6) << "the roots of the generic crop deepen the soil";
    Choose(m->CropButton, "Roots40.CRO");
    ASSERT_EQ(CropFile, "Roots40.CRO");
    EXPECT_NEAR(ProfileDepth(), 0.50, 1e-6);
    EXPECT_NEAR(CompartmentsReach(), 0.50, 1e-6);
    EXPECT_TRUE(AsTheLoaderGivesIt(false));
    EXPECT_TRUE(SameSeasonAsTheLoaders(false));

    Choose(m->SoilButton, "SiltyClayLoam.SOL");
    Choose(m->CropButton, "Generic.CRO");
    user.OnModal("CropNewMenu", [this](ui::Form& f) {
        auto& c = static_cast<TCropNewMenu&>(f);
        ui::Edit& zmax = *c.Row("EditZ3")->Edit;
        test::ShowSheetsOf(zmax);
        ASSERT_TRUE(test::TypeInto(zmax, "2.50"));
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        ASSERT_TRUE(c.SaveButton.Click());
    });
    ASSERT_TRUE(m->CropButton.Click());
    ASSERT_TRUE(m->CharacteristicsButton.Click());
    ASSERT_NEAR(Crop.Zmax, 2.50, 1e-6);
    EXPECT_NEAR(ProfileDepth(), 2.50, 1e-6);
    EXPECT_TRUE(AsTheLoaderGivesIt(false));
}

// The simulation period set to 1 January - 31 December 1992 apart from the crop; a file in use changed by
// hand, then read again by the step that meets it first: the period stays the user's, and the state is the
// one the loader gives for the days the user had on the files now on disk.
TEST_F(TransitionRoads, AFileReadAgainKeepsTheDaysTheUserSet) {
    struct Edit {
        const char* Name;
        const char *File, *From, *To;
    };
    const Edit edits[] = {
        {"the crop's first line", "DATA/Generic.CRO", "a generic crop", "A generic crop"},
        {"the climate's first line", "DATA/Wageningen.CLI", "Wageningen (Haarweg)", "Wageningen, Haarweg"},
        {"the rain's first line", "DATA/Wageningen.PLU", "daily rainfall", "Daily rainfall"},
        {"the temperatures' first line", "DATA/Wageningen.Tnx", "Wageningen", "Station Wageningen"},
    };
    struct Road {
        const char* Name;
        std::function<EnvironmentResult(TransitionRoads&, const std::string& kind)> Read;
    };
    const Road roads[] = {
        {"Run", [](TransitionRoads&, const std::string&) { return ReadAgainWhatChanged(); }},
        {"its editor or display",
         [](TransitionRoads&, const std::string& kind) { return ReadAgainIfChanged(kind); }},
        {"chosen again",
         [](TransitionRoads&, const std::string& kind) {
             return kind == "PLU" || kind == "TMP"
                        ? ChooseClimateSeries(*ClimateSeriesKindOf(kind), FileOfKindInUse(kind), "")
                        : ChooseFile(kind, FileOfKindInUse(kind));
         }},
    };
    const auto kindOf = [](const std::string& file) {
        return file.ends_with(".CRO")   ? "CRO"
               : file.ends_with(".CLI") ? "CLI"
               : file.ends_with(".PLU") ? "PLU"
                                        : "TMP";
    };
    for (const Edit& e : edits)
        for (const Road& r : roads) {
            SCOPED_TRACE(std::string(e.Name) + ", " + r.Name);
            const std::string original = folder.Read(e.File);
            StartAfresh();
            Choose(m->ClimateButton, "Wageningen.CLI");
            Choose(m->CropButton, "Generic.CRO");
            ASSERT_FALSE(ChangeSimulationPeriod(test::Day(1, 1, 1992), test::Day(31, 12, 1992)));
            ASSERT_FALSE(Simulation.PeriodFollowsCrop);
            const ProjectRunBlock before = EnvironmentRunBlock();
            folder.WaitOutTheClockStep();
            ByHand(e.File, e.From, e.To);
            if (HasFatalFailure()) return;
            const EnvironmentResult refused = r.Read(*this, kindOf(e.File));
            EXPECT_FALSE(refused) << refused->Text;
            EXPECT_FALSE(AnyFileInUseChanged()) << "the change was read";
            EXPECT_EQ(Simulation.FirstSimDay, test::Day(1, 1, 1992));
            EXPECT_EQ(Simulation.LastSimDay, test::Day(31, 12, 1992));
            EXPECT_TRUE(AsTheLoaderGivesFor(before));
            folder.Write(e.File, original);
        }
}

// A climate saved under a name of its own from the climate window, without rain, then given a rain series
// by hand: the run reads it (rain falls), choosing it again reads it, and a series it names that is not
// there is refused, naming it.
TEST_F(TransitionRoads, AClimateFileSavedFromItsWindowIsReadAgainWhenChangedByHand) {
    Choose(m->ClimateButton, "Wageningen.CLI");
    test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [this](TDisplayClimMenu& w) {
        user.OnModal("SelectSimpleMenu", [](ui::Form& f) {
            auto& s = static_cast<TSelectSimpleMenu&>(f);
            ASSERT_TRUE(s.UndoClimateButton.Click());
            ASSERT_TRUE(s.OkButton.Click());
        });
        ASSERT_TRUE(w.PageControlClim.SelectTab(w.TabRain.PageIndex()));
        ASSERT_TRUE(w.SelectRainButton.Click());
        user.OnModal("CopyMenu", [](ui::Form& f) {
            auto& copy = static_cast<TCopyMenu&>(f);
            test::TypeOver(copy.EditNewName, "Dry");
            ASSERT_TRUE(copy.CopyButton.Click());
        });
        ASSERT_TRUE(w.SaveAsButton.Click());
    });
    ASSERT_EQ(ClimFile, "Dry.CLI");
    ASSERT_FALSE(FileInUse(RainFile));
    const std::string dry = folder.Read("DATA/Dry.CLI");

    folder.WaitOutTheClockStep();
    ByHand("DATA/Dry.CLI", "(None)", "Wageningen.PLU");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(AnyFileInUseChanged());
    EXPECT_FALSE(ReadAgainWhatChanged());
    EXPECT_EQ(RainFile, "Wageningen.PLU");
    EXPECT_TRUE(AsTheLoaderGivesIt());

    // Chosen again in the selection dialog, after another hand edit.
    folder.Write("DATA/Dry.CLI", dry);
    EXPECT_FALSE(ReadAgainWhatChanged());
    ASSERT_FALSE(FileInUse(RainFile));
    folder.WaitOutTheClockStep();
    ByHand("DATA/Dry.CLI", "(None)", "Wageningen.PLU");
    Choose(m->ClimateButton, "Dry.CLI");
    EXPECT_EQ(RainFile, "Wageningen.PLU");

    // A series it names that is not there.
    folder.WaitOutTheClockStep();
    ByHand("DATA/Dry.CLI", "Wageningen.PLU", "Missing.PLU");
    const SharedStateSnapshot held;
    const EnvironmentResult refused = ReadAgainWhatChanged();
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->File.find("Missing.PLU"), std::string::npos) << refused->File;
    EXPECT_TRUE(test::StatesEqual(held, SharedStateSnapshot()));
}

// A rain series changed on disk under a rain-onset calendar, read again by the step of its editor alone:
// the onset is searched again in it, as a run's re-read and the calendar chosen again find it.
TEST_F(TransitionRoads, ASeriesReadAgainByItsEditorsStepFitsTheOnset) {
    folder.Write("DATA/Rains.CAL", test::GeneratedCalendarText("onset after 40 mm", 60, 45, 1, "40"));
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "Generic.CRO");
    ASSERT_TRUE(m->CallendarButton.Click());
    ASSERT_TRUE(m->RadioCalFile.Click());
    test::PickInSelectMenu(user, "Rains.CAL");
    ASSERT_TRUE(m->SelectButton.Click());
    ASSERT_EQ(CalendarFile, "Rains.CAL");
    const int onset = Crop.FirstCropDay;
    // 45 mm on the window's first day of the crop's year: the onset comes with it.
    int d = 0, mo = 0, year = 0;
    DayNumberToDate(onset, d, mo, year);
    const int row = test::Day(1, 3, year) - test::Day(1, 1, 1992);
    std::string text = folder.Read("DATA/Wageningen.PLU");
    std::size_t at = text.find("=====");
    ASSERT_NE(at, std::string::npos);
    at = text.find('\n', at) + 1;
    for (int k = 0; k < row; ++k)
        at = text.find('\n', at) + 1;
    text.replace(at, text.find_first_of("\r\n", at) - at, "      45.0");
    folder.WaitOutTheClockStep();
    folder.Write("DATA/Wageningen.PLU", text);
    EXPECT_FALSE(ReadAgainIfChanged("PLU"));
    ASSERT_GT(onset, test::Day(2, 3, year)) << "the onset before the change";
    EXPECT_LE(Crop.FirstCropDay, test::Day(2, 3, year)) << "the onset in the rain now on disk";
    // The calendar chosen again changes nothing.
    const SharedStateSnapshot reached;
    Simulation.CropDay1Selected = Crop.FirstCropDay;
    TakeCalendarFile(CalendarFile, CalendarFileFull);
    const GrowingPeriodFit fit = FitGrowingPeriodToCalendar(Simulation.CropDay1Selected);
    ASSERT_FALSE(fit.Unreadable);
    EXPECT_TRUE(test::StatesEqual(reached, SharedStateSnapshot()));
    reached.Restore();
    EXPECT_TRUE(AsTheLoaderGivesIt());
}

// Each transition that moves the days ends in the loader's check: a start or a simulation period the loader
// would refuse (past the end of the station's data) is refused whole.
TEST_F(TransitionRoads, DaysTheLoaderWouldRefuseAreRefusedWhole) {
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "Generic.CRO");
    struct Case {
        const char* Name;
        std::function<EnvironmentResult()> Step;
    };
    const Case cases[] = {
        {"a start whose maturity lies past the data",
         [] { return StartCropOn(test::Day(1, 12, 1999), Crop.FirstCropDay, Crop.LastCropDay); }},
        {"a simulation period past the data",
         [] { return ChangeSimulationPeriod(Crop.FirstCropDay, test::Day(31, 3, 2000)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const SharedStateSnapshot before;
        const EnvironmentResult refused = c.Step();
        EXPECT_TRUE(refused);
        EXPECT_TRUE(test::StatesEqual(before, SharedStateSnapshot()));
        before.Restore();
    }
}

} // namespace
