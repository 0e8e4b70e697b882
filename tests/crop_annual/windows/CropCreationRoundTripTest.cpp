// The crop creation read back: random kinds, plantings, first days and cycle lengths are created; the
// editor that opens on the new crop shows its stages, and a new forage crop's first day moves to a random
// day of its season (a late one shortens the cycle below the time to full canopy) and is saved with Yes.
// The crop file must be taken by its reader and hold the stages the editor showed.
#include "core/CropChoice.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "crop_annual/windows/CreateCrop.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DialogForms.h"
#include "environment/Environment.h"
#include "environment/EnvironmentInternal.h"
#include "environment/SaveEdited.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "support/ConfirmAnswer.h"
#include "support/ControlsDrawn.h"
#include "support/DrawEveryControl.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <string>
#include <vector>

namespace {

#define CROP_FIELD(member)                                                                                   \
    test::SavedField<rep_Crop> {                                                                             \
#member, [](const rep_Crop& c) { return static_cast<double>(c.member); }                             \
    }

const std::vector<test::SavedField<rep_Crop>> StageFields = {
    CROP_FIELD(CropKind),
    CROP_FIELD(PlantingMethod),
    CROP_FIELD(DaysToEmergence),
    CROP_FIELD(DaysToMaxRootDepth),
    CROP_FIELD(DaysToSenescenceStart),
    CROP_FIELD(DaysToMaturity),
    CROP_FIELD(HIBuildUpDays),
    CROP_FIELD(AssimilateTransfer.StorageDays),
    {"CGC", [](const rep_Crop& c) { return c.CGC; }, 1e-5},
    {"CDC", [](const rep_Crop& c) { return c.CDC; }, 1e-5},
};
// A crop with flowers.
const std::vector<test::SavedField<rep_Crop>> FloweringFields = {
    CROP_FIELD(DaysToFloweringStart),
    CROP_FIELD(FloweringDays),
};

class CropCreationRoundTrip : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateDialogs();
        CreateCropAnnualForms();
        CreateCropPerennialForms();
        ProgramSettings.DefaultTbase = 8.0;
        ProgramSettings.DefaultTupper = 30.0;
        ProgramSettings.DefaultTmin = 5.0;
        ProgramSettings.DefaultTmax = 25.0;
        ProgramSettings.GroundwaterConstant = true;
        user.AllowMessages(); // a first day too close to the end of the season is refused with a message
    }

    void RoundTrip(unsigned seed) {
        test::Dice dice(seed);
        WriteDefaultCrop();
        // On a climate of dated years the year of the first day is typed as well.
        const bool dated = dice.Chance(50);
        Crop.FirstCropDay = dated ? DateToDayNumber(1, 4, 1995) : 1;
        ClimRecord.PeriodStartYear = dated ? 1992 : 1901;
        ClimRecord.PeriodEndYear = dated ? 1999 : 1901;
        Simulation.CultivationYear = 1;
        const int kind = dice.Int(0, 3);
        const std::string name = "Created" + std::to_string(seed);
        rep_Crop shown;
        bool saved = false;
        auto look = [&shown](ui::Form& f) {
            auto& m = static_cast<TCropNewMenu&>(f);
            shown = m.Work.c;
            m.CancelButton.Click();
        };
        if (kind == 3) {
            user.OnModal("CropPlusMenu", [&](ui::Form& f) {
                auto& m = static_cast<TCropPlusMenu&>(f);
                if (dice.Chance(70)) {
                    test::ShowSheetsOf(m.ComboDay);
                    m.ComboDay.SetItemIndex(dice.Int(0, 27));
                    m.ComboMonth.SetItemIndex(dice.Int(0, 11));
                    m.FirstDayChange(m.ComboMonth);
                }
                // A parameter edited, so that the crop file is written with the cycle shown.
                test::ShowSheetsOf(m.RadioTransferON);
                m.RadioTransferON.Click();
                const int stored = m.Work.c.AssimilateTransfer.StoredPercent;
                test::TypeInto(m.EditStoredEnd, std::to_string(stored == 50 ? 51 : 50));
                shown = m.Work.c;
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                m.SaveButton.Click();
                saved = !m.Showing();
                if (m.Showing()) m.CancelButton.Click();
            });
        } else {
            user.OnModal("CropNewMenu", look);
        }
        user.OnModal("CreateCropMenu", [&](ui::Form& f) {
            auto& d = static_cast<TCreateCropMenu&>(f);
            ui::RadioButton* kinds[] = {&d.RadioFruitGrain, &d.RadioVegetative, &d.RadioRootsTubers,
                                        &d.RadioForage};
            kinds[kind]->Click();
            if (kind == 3) (dice.Chance(50) ? d.RadioDormant : d.RadioNonDormant).Click();
            (dice.Chance(50) ? d.RadioC3 : d.RadioC4).Click();
            if (d.RadioTransplanting.CanUserAct())
                (dice.Chance(50) ? d.RadioSowing : d.RadioTransplanting).Click();
            // The kind stays as chosen: it decides which editor opens on the new crop.
            test::DrawReachable(
                d, dice,
                {"RadioFruitGrain", "RadioVegetative", "RadioRootsTubers", "RadioForage", "EditFileName"},
                70);
            if (test::Reachable(d.EditLTot) && dice.Chance(60))
                test::TypeInto(d.EditLTot, std::to_string(dice.Int(30, 365)));
            test::TypeInto(d.EditFileName, name);
            d.CreateButton.Click();
            if (f.Showing()) d.CancelButton.Click();
        });
        CreateCropMenu->ShowModal();
        ASSERT_EQ(CropFile, name + ".CRO");
        rep_Crop read;
        ASSERT_TRUE(test::ReadBack([&] {
            ReadCropFile(DataPath + name + ".CRO");
            read = Crop;
        }));
        // A forage crop whose new first day was refused keeps the file the creation wrote.
        if (kind == 3 && !saved) return;
        // A forage crop's file keeps its own lengths: the season shown is the one the loader derives from
        // them for the days shown.
        if (kind == 3) {
            Crop = read;
            Crop.FirstCropDay = shown.FirstCropDay;
            Crop.LastCropDay = shown.FirstCropDay + shown.DaysToMaturity - 1;
            TakeForageSeasonAsCycle(Crop);
            DeriveCropTimings();
            read = Crop;
        }
        test::ExpectFieldsRead(StageFields, shown, read);
        if (!LeafyOrForage(read.CropKind)) test::ExpectFieldsRead(FloweringFields, shown, read);
    }
};

TEST_F(CropCreationRoundTrip, CreatedCropsAreReadAsShown) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("crop creation", seed));
        RoundTrip(seed);
    }
    EXPECT_TRUE(test::EveryControlDrawn(*CreateCropMenu, drawn,
                                        {{"Edit2", "shows the file extension only, never enabled"},
                                         {"EditMonth", "shows the cycle's last month only, never enabled"}}));
}

} // namespace

namespace {

// A new crop whose file cannot be written is not the crop in use: the crop, its file name and the
// simulation stay as they were, no editor opens on it, the creation stays open with what was chosen, and
// no part of the file stays on disk. An annual crop and a forage crop, which gets its calendar after.
TEST_F(CropCreationRoundTrip, ACreationWhoseFileCannotBeWrittenLeavesTheCropInUse) {
    for (const bool forage : {false, true}) {
        SCOPED_TRACE(forage ? "forage crop" : "annual crop");
        WriteDefaultCrop();
        Crop.FirstCropDay = DateToDayNumber(1, 4, 1995);
        ClimRecord.PeriodStartYear = 1992;
        ClimRecord.PeriodEndYear = 1999;
        CropFile = "InUse.CRO";
        CropFileFull = DataPath + CropFile;
        WriteCropFile(CropFileFull);
        const std::string name = forage ? "BlockedForage" : "Blocked";
        rt::CreateDirectories(SaveCopyOf(DataPath + name + ".CRO")); // where the new file is put together
        const SharedStateSnapshot before;
        test::ShowModal(user, *CreateCropMenu, [&](TCreateCropMenu& d) {
            (forage ? d.RadioForage : d.RadioFruitGrain).Click();
            test::TypeInto(d.EditFileName, name);
            user.ForgetMessages();
            d.CreateButton.Click();
            EXPECT_TRUE(d.Showing()) << "the creation stays open";
            EXPECT_FALSE(user.Messages().empty()) << "the refusal is said";
            EXPECT_TRUE((forage ? d.RadioForage : d.RadioFruitGrain).Checked());
            d.CancelButton.Click();
        });
        EXPECT_EQ(CropFile, "InUse.CRO");
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before)) << "nothing of the creation is kept";
        EXPECT_FALSE(folder.Exists("DATA/" + name + ".CRO"));
    }
}

} // namespace

namespace {

// A forage crop created, then its editor left by No after its season was looked at in a later year and
// from another first day: the crop's calendar and its search windows are those its file gives, as taking
// the file again gives them.
TEST_F(CropCreationRoundTrip, ACreatedForageCropLeftByNoKeepsTheCalendarOfItsFile) {
    WriteDefaultCrop();
    Crop.FirstCropDay = DateToDayNumber(1, 4, 1995);
    ClimRecord.PeriodStartYear = 1992;
    ClimRecord.PeriodEndYear = 1999;
    Simulation.CultivationYear = 1;
    user.OnModal("CropPlusMenu", [&](ui::Form& f) {
        auto& m = static_cast<TCropPlusMenu&>(f);
        test::ShowSheetsOf(m.ComboBoxYear);
        m.ComboBoxYear.Pick(1);
        test::ShowSheetsOf(m.ComboMonth);
        m.ComboMonth.Pick(5);
        test::TypeInto(m.CropDescriptionEdit, "left by No");
        test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
        m.SaveButton.Click();
        EXPECT_FALSE(m.Showing());
    });
    test::ShowModal(user, *CreateCropMenu, [&](TCreateCropMenu& d) {
        d.RadioForage.Click();
        test::TypeInto(d.EditFileName, "Meadow");
        d.CreateButton.Click();
        if (d.Showing()) d.CancelButton.Click();
    });
    ASSERT_EQ(CropFile, "Meadow.CRO");
    const rep_PerennialPeriod left = PerennialPeriod;
    const rep_Crop crop = Crop;
    ASSERT_FALSE(TakeWrittenFile(EnvironmentKind::Crop));
    EXPECT_TRUE(left == PerennialPeriod)
        << "restart search " << left.OnsetStartSearchDayNr << " against "
        << PerennialPeriod.OnsetStartSearchDayNr << ", end search " << left.EndStartSearchDayNr << " against "
        << PerennialPeriod.EndStartSearchDayNr;
    EXPECT_TRUE(crop == Crop);
}

} // namespace
