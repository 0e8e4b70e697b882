// The crop file creation dialog as a user works in it: the choices, the derived cycle, the file written
// and read back, and the names it refuses.
#include "crop_annual/windows/CreateCrop.h"
#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/Global.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "dialogs/DialogForms.h"
#include "runtime/Numbers.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <functional>
#include <string>
#include <tuple>

namespace {

// Fixture shared by the tests below. SetUp puts the global settings and the forms in a known
// state, and Create plays one showing of the dialog through callbacks. The crop ends up in the
// global Crop and in a file under DATA, and a test can compare the two.
class CreateCrop : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateDialogs();
        // Creating a crop goes straight on into an editor, the annual or the perennial one, so the
        // forms of both have to exist besides the dialog itself.
        CreateCropAnnualForms();
        CreateCropPerennialForms();
        // The tests read this base temperature of 8 back from the created file, so the expected
        // Tbase has to change along with it.
        ProgramSettings.DefaultTbase = 8.0;
        ProgramSettings.DefaultTupper = 30.0;
        ProgramSettings.DefaultTmin = 5.0;
        ProgramSettings.DefaultTmax = 25.0;
        ProgramSettings.GroundwaterConstant = true; // no water table, as the program starts
        WriteDefaultCrop();
        Crop.FirstCropDay = 1;
    }
    // Works in the dialog; Create opens the editor, which the user leaves with Cancel.
    void Create(std::function<void(TCreateCropMenu&)> work, bool editorOpens = true) {
        // Both callbacks are registered before ShowModal, which returns only once the dialog has
        // closed; nothing after that call could still work in it.
        user.OnModal("CreateCropMenu", [work](ui::Form& f) {
            work(static_cast<TCreateCropMenu&>(f));
            // Work that returns with the dialog still open, after a refused name or a failed
            // ASSERT, would leave ShowModal waiting, so Cancel ends the showing.
            if (f.Showing()) static_cast<TCreateCropMenu&>(f).CancelButton.Click();
        });
        // Pass false when the annual editor is not expected: the work cancels the dialog, or the
        // crop is a forage crop, which opens CropPlusMenu instead.
        if (editorOpens)
            user.OnModal("CropNewMenu", [](ui::Form& f) {
                EXPECT_TRUE(static_cast<TCropNewMenu&>(f).RadioAllParam.Checked());
                static_cast<TCropNewMenu&>(f).CancelButton.Click();
            });
        CreateCropMenu->ShowModal();
    }
};

// Each kind and planting gives the crop of its defaults, on disk as in memory.
TEST_F(CreateCrop, EachKindWritesAFileThatReadsBackToItsDefaults) {
    // Expected values of one created crop. A Flowering of -1 means that the start is worked out
    // from the stage lengths read back, and a FloweringDays of -1 that the column is not compared.
    // The -9 under DryMatter is no such marker: it is compared as it stands.
    struct Case {
        const char* Name;
        std::function<void(TCreateCropMenu&)> Choose;
        int Kind, Planting, Length, DaysToCCx, DaysToSenescence, Flowering, FloweringDays, HIo, DryMatter;
        double WP, CCo;
    };
    const Case cases[] = {
        // The defaults: 150 days, full canopy Round(67.5) on the multiple of 5 (70), senescence 120.
        {"FruitGrain", [](TCreateCropMenu&) {}, CropKindFruitGrain, PlantingSown, 150, 70, 120, -1, -1, 50,
         -9, 17.0, 0.015},
        {"Leafy",
         [](TCreateCropMenu& d) {
             ASSERT_TRUE(d.RadioVegetative.Click());
             ASSERT_TRUE(d.RadioC4.Click());
         },
         CropKindLeafy, PlantingTransplanted, 140, 70, 120, 0, 0, 85, 10, 32.0, 0.006},
        // Right after opening, the planting changes to transplanting, which sets 140 days.
        {"RootTuber", [](TCreateCropMenu& d) { ASSERT_TRUE(d.RadioRootsTubers.Click()); }, CropKindRootTuber,
         PlantingTransplanted, 140, 65, 110, -1, 0, 50, 20, 17.0, 0.006},
        {"Typed", [](TCreateCropMenu& d) { test::TypeInto(d.EditLTot, "200"); }, CropKindFruitGrain,
         PlantingSown, 200, 90, 160, -1, -1, 50, -9, 17.0, 0.015},
    };
    // The cases share one dialog, so the order of the rows tests something too: "Typed" chooses no
    // kind or planting, yet after the transplanted root crop it must give a sown grain crop again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Create([&](TCreateCropMenu& d) {
            c.Choose(d);
            test::TypeInto(d.EditFileName, c.Name);
            test::TypeInto(d.EditDescription, std::string("new ") + c.Name);
            // A failing ASSERT leaves only this lambda, not the test; the check that the file
            // exists is what stops the test when nothing was created.
            ASSERT_TRUE(d.CreateButton.Click());
        });
        ASSERT_TRUE(folder.Exists(std::string("DATA/") + c.Name + ".CRO"));
        EXPECT_EQ(CropFile, std::string(c.Name) + ".CRO");
        // ReadCropFile overwrites the global Crop, so the crop as it was made must be copied first
        // to be compared with what the file gives.
        const rep_Crop made = Crop;
        ReadCropFile(DataPath + c.Name + ".CRO");
        EXPECT_EQ(CropDescription, std::string("new ") + c.Name);
        const rep_Crop& r = Crop;
        EXPECT_EQ(r.CropKind, c.Kind);
        EXPECT_EQ(r.PlantingMethod, c.Planting);
        EXPECT_EQ(r.DaysToMaturity, c.Length);
        EXPECT_EQ(r.DaysToCCx, c.DaysToCCx);
        EXPECT_EQ(r.DaysToMaxRootDepth, c.DaysToCCx);
        EXPECT_EQ(r.DaysToSenescenceStart, c.DaysToSenescence);
        EXPECT_EQ(r.HIo, c.HIo);
        EXPECT_EQ(r.FreshYieldDryMatter, c.DryMatter);
        EXPECT_DOUBLE_EQ(r.WPStar, c.WP);
        EXPECT_NEAR(r.CCo, c.CCo, 1e-9);
        EXPECT_TRUE(r.CalendarDaysMode);
        EXPECT_DOUBLE_EQ(r.Tbase, 8.0);
        EXPECT_NEAR(r.ExtractionTopQuarter, 0.024, 1e-9);
        EXPECT_NEAR(r.ExtractionBottomQuarter, 0.006, 1e-9);
        const auto& s = r.StageLengths;
        if (c.Flowering < 0) {
            // Flowering starts after the first two stages and a third of the third one. The
            // build-up takes 90 % of the days left: a start on day 70 of 150 would give 0.9 x 80 =
            // 72 days.
            EXPECT_EQ(r.DaysToFloweringStart, static_cast<int>(rt::Round(s[0] + s[1] + s[2] / 3.0)));
            EXPECT_EQ(r.HIBuildUpDays,
                      static_cast<int>(rt::Round(0.9 * (c.Length - r.DaysToFloweringStart))));
        } else {
            EXPECT_EQ(r.DaysToFloweringStart, c.Flowering);
            // Without flowering the build-up is a tenth of the cycle: 14 days for the leafy crop
            // of 140 days.
            EXPECT_EQ(r.HIBuildUpDays, static_cast<int>(rt::Round(c.Length / 10.0)));
        }
        if (c.FloweringDays >= 0) {
            EXPECT_EQ(r.FloweringDays, c.FloweringDays);
        }
        if (c.Kind == CropKindFruitGrain) {
            // Starting a third into the third stage and lasting a third of it, flowering fills the
            // middle of that stage.
            EXPECT_EQ(r.FloweringDays, static_cast<int>(rt::Round(s[2] / 3.0)));
            EXPECT_TRUE(r.FloweringDeterminancy);
            EXPECT_EQ(r.PotentialFruitExcess, 50);
        }
        // What the editor opened on is what the file holds.
        EXPECT_EQ(made.DaysToCCx, r.DaysToCCx);
        EXPECT_NEAR(made.CGC, r.CGC, 1e-5);
    }
}

// The created crop reaches full canopy on the day its stages say, with its own initial cover.
TEST_F(CreateCrop, TheDerivedGrowthCoefficientReachesFullCanopyWithTheCropsOwnInitialCover) {
    for (int planting : {PlantingSown, PlantingTransplanted}) {
        NewCropChoices s;
        s.Planting = planting;
        // The order counts: the cycle length is split into stages, the creation stages are derived
        // from the same choices, and only then are the crop's defaults taken from them.
        SplitCycleLength(s);
        DeriveCreationStages(s);
        const rep_Crop c = NewCropDefaults(Crop, s, true);
        // Full canopy is counted as reached at 98 % of CCx. Initial cover differs by planting
        // (0.015 sown, 0.006 transplanted), so a CGC derived with the other one's cover would
        // arrive on another day. One day of tolerance allows for whole days.
        const double l = DaysToCanopyCover(c.DaysToEmergence, 0.98 * c.CCx, c.CCo, c.CCx, c.CGC);
        EXPECT_NEAR(l, c.DaysToCCx, 1.0) << "planting " << planting;
    }
}

// A number outside 30 to 15000 days is replaced by the nearest bound, with a message, whereas text
// that is no number changes nothing.
TEST_F(CreateCrop, TypedCycleLengthsAreHeldInTheirRange) {
    struct Case {
        const char* Typed;
        int Length;
        bool Message;
    };
    // Text that is not a number is refused and leaves the proposed 150 days.
    for (const Case& c : {Case{"abc", 150, true}, Case{"20", 30, true}, Case{"20000", 15000, true}}) {
        SCOPED_TRACE(c.Typed);
        if (c.Message) user.ExpectMessage(testing::HasSubstr("ERROR:"));
        Create(
            [&](TCreateCropMenu& d) {
                test::TypeInto(d.EditLTot, c.Typed);
                // The length is corrected as soon as it is typed, in the choices and in the field
                // alike, before any click on Create.
                EXPECT_EQ(d.New.Length, c.Length);
                EXPECT_EQ(rt::Trim(d.EditLTot.Text()), std::to_string(c.Length));
                // A cycle of 30 days needs more than the largest CGC: full canopy comes later.
                if (c.Length > 100) {
                    // For 150 days: 67.5 rounds to 68, 68 / 5 = 13.6 rounds to 14, and 14 x 5
                    // gives day 70.
                    EXPECT_EQ(d.New.DaysToCCx,
                              static_cast<int>(rt::Round(rt::Round(c.Length * 0.45) / 5.0)) * 5);
                }
                ASSERT_TRUE(d.CancelButton.Click());
            },
            false);
    }
}

// A name that is taken or empty is refused; the dialog stays open with every choice kept.
TEST_F(CreateCrop, ATakenOrEmptyNameIsRefusedAndTheDialogStaysOpen) {
    folder.Write("DATA/Taken.CRO", "x\n");
    // Kept to show that a refused creation leaves the existing file untouched.
    const std::string taken = folder.Read("DATA/Taken.CRO");
    for (int lang : {0, 1}) {
        Language = lang;
        for (const char* name : {"Taken", ""}) {
            SCOPED_TRACE(name);
            user.ExpectMessage(testing::HasSubstr(lang == 1 ? "ERREUR:" : "ERROR:"));
            Create(
                [&](TCreateCropMenu& d) {
                    // Vegetative is not the kind the dialog opens with, so finding it still
                    // checked after the refusal shows that the choices were not reset.
                    ASSERT_TRUE(d.RadioVegetative.Click());
                    test::TypeInto(d.EditFileName, name);
                    ASSERT_TRUE(d.CreateButton.Click());
                    EXPECT_TRUE(d.Showing());
                    EXPECT_TRUE(d.RadioVegetative.Checked());
                    EXPECT_TRUE(d.EditFileName.Focused());
                    ASSERT_TRUE(d.CancelButton.Click());
                },
                false);
            EXPECT_EQ(folder.Read("DATA/Taken.CRO"), taken);
        }
    }
    // Language is global, so it is put back for the tests that run after this one.
    Language = 0;
}

// A forage crop's cycle follows its annual cycle; the dormant option generates restart and end.
TEST_F(CreateCrop, ForageCropsFollowTheirAnnualCycle) {
    NewCropChoices s;
    ComputeAnnualCycle(s, 1, 1901);
    EXPECT_EQ(s.CycleFirstDay, 1);
    EXPECT_EQ(s.CycleLastDay, 365);
    SetDormancyCalendar(s, true);
    // The length runs to the last day of the cycle, both ends counted: 365 - 256 + 1 = 110. Day
    // 257 would leave 109 days and is not kept; the first day becomes 74, which gives 292.
    for (auto [first, kept, length] : {std::tuple{1, 1, 365}, {256, 256, 110}, {257, 74, 292}}) {
        s.FirstDay = first;
        FitFirstDayToAnnualCycle(s);
        EXPECT_EQ(s.FirstDay, kept) << first;
        EXPECT_EQ(s.Length, length) << first;
    }
    // These values come from switching dormancy on above; fitting the first day must not have
    // disturbed them.
    EXPECT_TRUE(s.Calendar.GenerateRestart);
    EXPECT_EQ(s.Calendar.RestartCriterion, 2);
    EXPECT_DOUBLE_EQ(s.Calendar.RestartThreshold, 20.0);
    EXPECT_EQ(s.Calendar.RestartOccurrences, 2);
    EXPECT_DOUBLE_EQ(s.Calendar.EndThreshold, 10.0);
    EXPECT_EQ(s.Calendar.EndOccurrences, 1);
    SetDormancyCalendar(s, false);
    EXPECT_FALSE(s.Calendar.GenerateRestart);
    EXPECT_FALSE(s.Calendar.GenerateEnd);
    EXPECT_EQ(s.Calendar.RestartWindow, 90);

    // Set by the callback, since without it the test could not tell that the perennial editor had
    // opened at all.
    bool edited = false;
    user.OnModal("CropPlusMenu", [&edited](ui::Form& f) {
        edited = true;
        static_cast<TCropPlusMenu&>(f).CancelButton.Click();
    });
    Create(
        [](TCreateCropMenu& d) {
            ASSERT_TRUE(d.RadioForage.Click());
            EXPECT_TRUE(d.PanelPerennial.Visible);
            // Dormant is already checked and never clicked here, so the generated restart and end
            // read back below come from the dialog's own default.
            EXPECT_TRUE(d.RadioDormant.Checked());
            test::TypeInto(d.EditFileName, "Grass");
            ASSERT_TRUE(d.CreateButton.Click());
        },
        false);
    EXPECT_TRUE(edited) << "a new forage crop opens in the perennial editor";
    // Reading the file fills PerennialPeriod as well as Crop, so both can be checked against what
    // was saved.
    ReadCropFile(DataPath + "Grass.CRO");
    EXPECT_EQ(Crop.CropKind, CropKindForage);
    EXPECT_TRUE(PerennialPeriod.GenerateRestart);
    EXPECT_TRUE(PerennialPeriod.GenerateEnd);
    EXPECT_DOUBLE_EQ(PerennialPeriod.RestartThreshold, 20.0);
    EXPECT_EQ(Crop.SelfThinningYears, 7);
    EXPECT_TRUE(Crop.AssimilateTransfer.Considered);
}

} // namespace

namespace {

// Every text follows the language of the showing, also those that an earlier showing wrote.
TEST_F(CreateCrop, TextsFollowTheLanguageOfEachShowing) {
    // Going back to 0 matters: only the third showing would reveal a caption left in French by the
    // second.
    for (int lang : {0, 1, 0}) {
        Language = lang;
        Create(
            [lang](TCreateCropMenu& d) {
                EXPECT_EQ(d.LabelPlantM1.Caption(),
                          lang == 1 ? " jour 1 après semis" : " day 1 after sowing");
                EXPECT_EQ(d.LabelMaturity.Caption(),
                          lang == 1 ? " Maturité de la culture" : " Crop maturity");
                EXPECT_EQ(d.CreateButton.Caption(), lang == 1 ? "Créer" : "Create");
                ASSERT_TRUE(d.CancelButton.Click());
            },
            false);
    }
    Language = 0;
}

} // namespace
