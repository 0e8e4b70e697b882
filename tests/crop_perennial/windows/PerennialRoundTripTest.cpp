// The perennial editor's saves read back: random first days (late ones shorten the cycle below the time to
// full canopy), moved stages and assimilate transfers, in calendar days and degree-days, saved with Yes
// and read by the crop file's reader as the editor showed them.
#include "core/CropFile.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "crop_perennial/windows/ForageCrop.h"
#include "dialogs/ConfirmUnit.h"
#include "runtime/Numbers.h"
#include "support/ConfirmAnswer.h"
#include "support/ControlsDrawn.h"
#include "support/CropEditing.h"
#include "support/Dates.h"
#include "support/FieldInput.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"

#include <string>
#include <vector>

namespace {

#define CROP_FIELD(member)                                                                                   \
    test::SavedField<rep_Crop> {                                                                             \
#member, [](const rep_Crop& c) { return c.member; }                                                  \
    }

const std::vector<test::SavedField<rep_Crop>> CalendarDayFields = {
    CROP_FIELD(DaysToEmergence),
    CROP_FIELD(DaysToMaxRootDepth),
    CROP_FIELD(DaysToSenescenceStart),
    CROP_FIELD(DaysToMaturity),
    CROP_FIELD(AssimilateTransfer.Considered),
    CROP_FIELD(AssimilateTransfer.StorageDays),
    CROP_FIELD(AssimilateTransfer.StoredPercent),
    CROP_FIELD(AssimilateTransfer.MobilizedPercent),
};
const std::vector<test::SavedField<rep_Crop>> DegreeDayFields = {
    CROP_FIELD(GDDToEmergence),
    CROP_FIELD(GDDToSenescenceStart),
    CROP_FIELD(GDDToMaturity),
};

class PerennialRoundTrip : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        test::StartPerennialEditorTest();
        ProgramSettings.GroundwaterConstant = true;
    }
    void TearDown() override { Language = 0; }

    // The edits of one seed on a grass sown 1 April 2014 that grows until 31 October: a first day up to
    // 21 days before the end, the stages moved, the transfer turned on with typed values (and perhaps
    // off again); saved with Yes and read back.
    void RoundTrip(unsigned seed) {
        test::Dice dice(seed);
        const bool calendarDays = dice.Chance(50);
        test::WriteForageCrop(folder, 2014, calendarDays, [] {
            Crop.AssimilateTransfer = {true, 30, 20, 60};
        });
        const int first =
            test::Day(1, 3, 2014) + dice.Int(0, test::Day(10, 10, 2014) - test::Day(1, 3, 2014));
        rep_Crop shown;
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        test::EditCropClosedByScript(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
            int d = 0, mo = 0, y = 0;
            DayNumberToDate(first, d, mo, y);
            test::ShowSheetsOf(m.ComboDay);
            m.ComboDay.SetItemIndex(d - 1);
            m.ComboMonth.SetItemIndex(mo - 1);
            m.FirstDayChange(m.ComboMonth);
            ASSERT_EQ(m.Work.SowingDay, first);
            test::ShowSheetsOf(m.SpinDateSenes);
            for (int i = dice.Int(-3, 3); i != 0; i += i > 0 ? -1 : 1)
                i > 0 ? m.SpinDateSenes.ClickUp() : m.SpinDateSenes.ClickDown();
            if (dice.Chance(50) && m.SpinDateEmergence.Visible) {
                test::ShowSheetsOf(m.SpinDateEmergence);
                for (int i = dice.Int(1, 4); i > 0; --i)
                    m.SpinDateEmergence.ClickUp();
            }
            test::ShowSheetsOf(m.RadioTransferON);
            ASSERT_TRUE(m.RadioTransferON.Click());
            const int stored = dice.Int(0, 100), mobilized = dice.Int(0, 100);
            if (dice.Chance(50))
                EXPECT_TRUE(
                    test::TypeInto(m.EditAssimPeriod, std::to_string(dice.Int(0, m.Work.c.DaysToMaturity))));
            EXPECT_TRUE(test::TypeInto(m.EditStoredEnd, std::to_string(stored == 20 ? 21 : stored)));
            EXPECT_TRUE(test::TypeInto(m.EditAssimMobilized, std::to_string(mobilized)));
            if (dice.Chance(25)) ASSERT_TRUE(m.RadioTransferOFF.Click());
            shown = m.Work.c;
            ASSERT_TRUE(m.SaveButton.Click());
        });
        if (!shown.AssimilateTransfer.Considered) shown.AssimilateTransfer = rep_AssimilateTransfer{};
        rep_Crop read;
        ASSERT_TRUE(test::ReadBack([&] {
            ReadCropFile(CropFileFull);
            read = Crop;
        }));
        test::ExpectFieldsRead(CalendarDayFields, shown, read);
        if (!calendarDays) test::ExpectFieldsRead(DegreeDayFields, shown, read);
    }
};

TEST_F(PerennialRoundTrip, RandomEditsAreReadAsShown) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("perennial crop editor", seed));
        RoundTrip(seed);
    }
    EXPECT_TRUE(test::EveryControlDrawn(*CropPlusMenu, drawn,
                                        test::NotYetDrawn({"ComboBoxYear",
                                                           "FileNameEdit",
                                                           "CropDescriptionEdit",
                                                           "RadioSpecificParam",
                                                           "RadioAllParam",
                                                           "RadioCalendarDays",
                                                           "RadioGDDays",
                                                           "ComboBoxCV4",
                                                           "RadioSown",
                                                           "RadioTransplanted",
                                                           "RadioRegrowth",
                                                           "EditPlantDens",
                                                           "EditCoverSeedling",
                                                           "EditCCo",
                                                           "SpinButtonCCo",
                                                           "StartCanopySizeComboBox",
                                                           "EditCoverTransplant",
                                                           "EditCCx",
                                                           "SpinButtonCCx",
                                                           "MaximumCanopyComboBox",
                                                           "EditL0",
                                                           "SpinButtonL0",
                                                           "EditL12",
                                                           "SpinButtonL12",
                                                           "EditL123",
                                                           "SpinButtonL123",
                                                           "SpinButtonL1234",
                                                           "EditCGC",
                                                           "SpinButtonCGC",
                                                           "CGCComboBox",
                                                           "SpinButtonGDDCGC",
                                                           "EditCDC",
                                                           "SpinButtonCDC",
                                                           "CanopyDeclineComboBox",
                                                           "EditL4",
                                                           "SpinButtonL4",
                                                           "EditGDDCDC",
                                                           "CheckBoxDeterminancy",
                                                           "EditYDuration",
                                                           "SpinYDuration",
                                                           "EditFlowering",
                                                           "SpinFlowering",
                                                           "EditFlowerDuration",
                                                           "SpinFlowerDuration",
                                                           "EditDaysToHIoAnnual",
                                                           "SpinDaysToHIoAnnual",
                                                           "EditGDDaysToHIoAnnual",
                                                           "EditZ1",
                                                           "EditZ3",
                                                           "SpinZ3",
                                                           "ClassZ3",
                                                           "EditTZmax",
                                                           "SpinTZmax",
                                                           "EditZrate",
                                                           "SpinZrate",
                                                           "EditZrN",
                                                           "SpinZrN",
                                                           "RadioNoCCdecline",
                                                           "RadioCCDecline",
                                                           "RadioPlotCC",
                                                           "RadioPlotBrel",
                                                           "EditYearCCx",
                                                           "SpinYearCCx",
                                                           "EditCCxRoot",
                                                           "SpinCCxRoot",
                                                           "ComboSpeedCC",
                                                           "ComboProcentBrel",
                                                           "EditYearBrel",
                                                           "SpinYearBrel",
                                                           "ComboSpeedBrel",
                                                           "SpinCCxRootBis",
                                                           "ComboBoxny",
                                                           "EditDaysToHIo",
                                                           "EditGDDaysToHIo",
                                                           "SpinButtonP1",
                                                           "CheckBoxProcent",
                                                           "EditKcTop",
                                                           "SpinKcTop",
                                                           "EditKcDecline",
                                                           "SpinKcDecline",
                                                           "EditCCeffectLate",
                                                           "SpinCCeffectLate",
                                                           "EditStop",
                                                           "EditSbottom",
                                                           "EditWPyPr",
                                                           "SpinWPyPr",
                                                           "EditWPadapted",
                                                           "SpinWPadapted",
                                                           "ComboBoxCO2max",
                                                           "RadioTrB",
                                                           "RadioWPCO2",
                                                           "EditWPgram",
                                                           "SpinWPgram",
                                                           "EditHI",
                                                           "SpinHI",
                                                           "EditHIadd",
                                                           "SpinHIadd",
                                                           "ClassHIadd",
                                                           "EditHIincr",
                                                           "SpinHIincr",
                                                           "OnExcess",
                                                           "EditExcess",
                                                           "ComboBoxExcess",
                                                           "RadioDMnot",
                                                           "RadioDMyes",
                                                           "EditDryMatter",
                                                           "EditWater",
                                                           "SpinDelaySenescence",
                                                           "RadioNoCor",
                                                           "RadioZEMCor",
                                                           "RadioLinLeaf",
                                                           "RadioShapeLeaf",
                                                           "RadioLinStom",
                                                           "RadioShapeStom",
                                                           "RadioLinSen",
                                                           "RadioShapeSen",
                                                           "EditpLeafdefUL",
                                                           "SpinpLeafdefUL",
                                                           "ClasspLeafdefUL",
                                                           "EditpLeafdefLL",
                                                           "SpinpLeafdefLL",
                                                           "EditShapeLeaf",
                                                           "SpinShapeLeaf",
                                                           "Editpdef",
                                                           "Spinpdef",
                                                           "Classpdef",
                                                           "EditShapeStom",
                                                           "SpinShapeStom",
                                                           "EditpSenescence",
                                                           "SpinpSenescence",
                                                           "ClasspSenescence",
                                                           "EditShapeSen",
                                                           "SpinShapeSen",
                                                           "EditpPollination",
                                                           "SpinpPollination",
                                                           "ClasspPollination",
                                                           "EditAnaero",
                                                           "SpinAnaero",
                                                           "ClassAnaero",
                                                           "EditTbase",
                                                           "EditTx",
                                                           "RadioTcoldOFF",
                                                           "RadioTcoldON",
                                                           "EditTcold",
                                                           "SpinTcold",
                                                           "RadioTheatOFF",
                                                           "RadioTheatON",
                                                           "EditTheat",
                                                           "SpinTheat",
                                                           "ComboBoxExcessBis",
                                                           "RadioRangeCycle1",
                                                           "RadioRangeFile1",
                                                           "RadioGDlowOFF",
                                                           "RadioGDlowON",
                                                           "EditGDtranspLow",
                                                           "SpinGDtranspLow",
                                                           "RadioRangeCycle2",
                                                           "RadioRangeFile2",
                                                           "RadioSaltOff",
                                                           "RadioSaltON",
                                                           "EditECemin",
                                                           "SpinECemin",
                                                           "ClassECemin",
                                                           "EditECemax",
                                                           "SpinECemax",
                                                           "EditECe",
                                                           "SpinECe",
                                                           "EditDistortion",
                                                           "SpinDistortion",
                                                           "ClassDistortion",
                                                           "EditECeBis",
                                                           "SpinECeBis",
                                                           "ComboBoxLayer",
                                                           "EditResponseECsw",
                                                           "SpinResponseECsw",
                                                           "ClassResponseECsw",
                                                           "ComboBoxSoilFertility",
                                                           "ComboBoxKsSF",
                                                           "RadioSFON",
                                                           "RadioSFOff",
                                                           "EditSFStress",
                                                           "EditFertCGC",
                                                           "EditFertCCx",
                                                           "EditFertWP",
                                                           "EditFertDecline",
                                                           "ComboDay",
                                                           "ComboMonth",
                                                           "EditYear",
                                                           "SpinDateFull",
                                                           "SpinDateFlor",
                                                           "SpinDateEndF",
                                                           "SpinDateYF",
                                                           "SpinDateLZmax",
                                                           "SpinDateMat",
                                                           "ComboBoxM1",
                                                           "ComboBoxHIleaf",
                                                           "ComboBoxHIStomata",
                                                           "SpinButtonStorage",
                                                           "ComboDayTransfer",
                                                           "ComboMonthTransfer",
                                                           "EditYearTransfer",
                                                           "SpinButtonStore",
                                                           "SpinButtonMobilization"})));
}

} // namespace
