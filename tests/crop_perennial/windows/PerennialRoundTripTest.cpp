// The perennial editor's saves read back: random first days (late ones shorten the cycle below the time to
// full canopy), moved stages and assimilate transfers, and every control the window offers a forage crop
// (those behind its buttons too; every field also emptied and typed with a decimal comma), in calendar days
// and degree-days, with no climate, a dated one and a typical year, saved with Yes and read by the crop
// file's reader as the editor showed them.
#include "core/ClimateFile.h"
#include "core/CropChoice.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "crop_perennial/windows/ForageCrop.h"
#include "dialogs/ConfirmUnit.h"
#include "runtime/Numbers.h"
#include "support/ConfirmAnswer.h"
#include "support/ControlsDrawn.h"
#include "support/CropEditing.h"
#include "support/Dates.h"
#include "support/DrawEveryControl.h"
#include "support/FieldInput.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"
#include "support/TypicalYear.h"

#include <functional>
#include <set>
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
// The parameters the other controls set, as the file writes them.
#define CROP_REAL(member, tolerance)                                                                         \
    test::SavedField<rep_Crop> {                                                                             \
#member, [](const rep_Crop& c) { return static_cast<double>(c.member); }, tolerance                  \
    }
const std::vector<test::SavedField<rep_Crop>> ParameterFields = {
    CROP_FIELD(CropKind),
    CROP_FIELD(CalendarDaysMode),
    CROP_FIELD(PlantingMethod),
    CROP_FIELD(PAdjustedToETo),
    CROP_REAL(PExpansionUpper, 0.005),
    CROP_REAL(PExpansionLower, 0.005),
    CROP_REAL(ExpansionStressShape, 0.05),
    CROP_REAL(PStomataUpper, 0.005),
    CROP_REAL(StomataStressShape, 0.05),
    CROP_REAL(PSenescenceUpper, 0.005),
    CROP_REAL(SenescenceStressShape, 0.05),
    CROP_REAL(PPollinationUpper, 0.005),
    CROP_FIELD(AnaerobicPoint),
    CROP_FIELD(FertilityCalibrationStress),
    CROP_REAL(FertilityShapeCGC, 0.005),
    CROP_REAL(FertilityShapeCCx, 0.005),
    CROP_REAL(FertilityShapeWP, 0.005),
    CROP_REAL(FertilityShapeDecline, 0.005),
    CROP_FIELD(ECeLower),
    CROP_FIELD(ECeUpper),
    CROP_FIELD(SalinityCCDistortion),
    CROP_FIELD(StomataECswResponse),
    CROP_REAL(ExtractionTopQuarter, 0.0005),
    CROP_REAL(ExtractionBottomQuarter, 0.0005),
    CROP_REAL(KcTrx, 0.005),
    CROP_REAL(KcAgeingDecline, 0.0005),
    CROP_FIELD(LateCanopyEvapEffect),
    CROP_REAL(Zmin, 0.005),
    CROP_REAL(Zmax, 0.005),
    CROP_FIELD(RootExpansionShape),
    CROP_REAL(Tbase, 0.05),
    CROP_REAL(Tupper, 0.05),
    CROP_FIELD(PollinationColdLimit),
    CROP_FIELD(PollinationHeatLimit),
    CROP_REAL(TranspirationGDDMin, 0.05),
    CROP_REAL(SeedlingCover, 0.005),
    CROP_FIELD(PlantsPerHa),
    CROP_REAL(CGC, 1e-5),
    CROP_REAL(CCx, 0.005),
    CROP_REAL(CDC, 1e-5),
    CROP_FIELD(HIBuildUpDays),
    CROP_REAL(WPStar, 0.05),
    CROP_FIELD(WPYieldFormation),
    CROP_FIELD(CO2SinkStrength),
    CROP_FIELD(HIo),
    CROP_FIELD(HIIncreaseBeforeFlowering),
    CROP_REAL(HIRestrictedGrowthCoeff, 0.05),
    CROP_REAL(HIStomatalClosureCoeff, 0.05),
    CROP_FIELD(HIAllowableIncrease),
    CROP_FIELD(FloweringDeterminancy),
    CROP_FIELD(PotentialFruitExcess),
    CROP_FIELD(FreshYieldDryMatter),
    CROP_REAL(FirstYearZmin, 0.005),
    CROP_FIELD(FirstYearSown),
    CROP_FIELD(SelfThinningYears),
    CROP_REAL(SelfThinningShape, 0.05),
};
const std::vector<test::SavedField<rep_Crop>> DegreeDayFields = {
    CROP_FIELD(GDDToEmergence),
    CROP_FIELD(GDDToSenescenceStart),
    CROP_FIELD(GDDToMaturity),
};

// Draws the named controls as the user can reach them now, as DrawReachable draws every control.
void DrawNamed(TCropPlusMenu& m, test::Dice& dice, const std::set<std::string>& names) {
    std::set<std::string> others;
    for (const ui::Control* c : test::InputControls(m))
        if (!names.count(c->Name)) others.insert(c->Name);
    test::DrawReachable(m, dice, others);
}

// Panels a button or a radio button opens, and the controls they hold: drawn once the button is clicked.
void DrawBehindButtons(TCropPlusMenu& m, test::Dice& dice) {
    const auto open = [&](ui::Control& button, const std::set<std::string>& names) {
        if (test::Reachable(button) && button.Click()) DrawNamed(m, dice, names);
    };
    // CGC typed, not derived from the days to full canopy (then, at times, the days again).
    open(m.ButtonArrowUP, {"EditCGC", "SpinButtonCGC", "CGCComboBox", "SpinButtonGDDCGC"});
    if (dice.Chance(30) && test::Reachable(m.ButtonArrowDown)) m.ButtonArrowDown.Click();
    // The decline of self-thinning set by its years to 90 % CCx and its shape.
    if (test::Reachable(m.RadioCCDecline)) m.RadioCCDecline.Click();
    open(m.BitBtnSwitch2, {"EditYearCCx", "SpinYearCCx", "EditCCxRoot", "SpinCCxRoot", "ComboSpeedCC"});
    if (dice.Chance(50)) open(m.BitBtnSwitch1, {"EditYearBrel", "SpinYearBrel", "SpinCCxRootBis"});
    open(m.ButtonWPy, {"EditWPyPr", "SpinWPyPr"});
    open(m.AdaptedButton, {"EditWPadapted", "SpinWPadapted"});
    open(m.RadioWPCO2, {"ComboBoxCO2max"});
    open(m.BitBtnSoil, {"ComboBoxLayer"});
    open(m.EffectButton, {"ComboBoxKsSF"});
}

// Each field the user can reach, in a third of the seeds, emptied or typed with a decimal comma, in turn
// over the seeds so that each is drawn both ways on calendar and degree-day crops; a field that refuses it
// keeps the focus, and the user types back what it showed.
void DrawEmptiedAndCommas(TCropPlusMenu& m, unsigned seed) {
    unsigned index = 0;
    for (const ui::Control* input : test::InputControls(m)) {
        auto& c = const_cast<ui::Control&>(*input);
        const unsigned turn = seed + index++;
        if (c.Type() != ui::ControlType::Edit || c.Name == "FileNameEdit" || turn % 3 != 0 ||
            !test::Reachable(c))
            continue;
        const std::string was = static_cast<ui::Edit&>(c).Text();
        std::string text;
        if (turn / 6 % 2 == 1) {
            double value = 0;
            text = rt::TryStrToFloat(rt::Trim(was), value) ? std::to_string(static_cast<int>(value)) + ",5"
                                                           : "grass, cut twice";
        }
        if (c.Click() && c.TypeText(text) && !c.Leave() && c.TypeText(was)) c.Leave();
    }
}

enum class ClimateKind { None, Dated, TypicalYear };

class PerennialRoundTrip : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        test::StartPerennialEditorTest();
        ProgramSettings.GroundwaterConstant = true;
        // Values beyond a field's limits are brought to them, or refused, with a message; the windows some
        // controls open on the way (the plant size, the growing period) are closed at once.
        user.Unattended();
        climateBefore = {ClimFile, ClimDataSetName, TemperatureFile, TemperatureFileFull};
        recordsBefore = {TemperatureRecord, ClimRecord};
    }
    void TearDown() override {
        Language = 0;
        ClimFile = climateBefore[0];
        ClimDataSetName = climateBefore[1];
        TemperatureFile = climateBefore[2];
        TemperatureFileFull = climateBefore[3];
        TemperatureRecord = recordsBefore[0];
        ClimRecord = recordsBefore[1];
    }
    std::vector<std::string> climateBefore;
    std::vector<rep_clim> recordsBefore;

    // The edits of one seed on a grass sown 1 April 2014 that grows until 31 October: a first day up to
    // 21 days before the end, the stages moved, the transfer turned on with typed values (and perhaps
    // off again); saved with Yes and read back.
    // The temperatures of the main window: none, a record of 1992..1999 or a typical year; the year the
    // crop is sown in.
    int UseClimate(ClimateKind kind) {
        ClimFile = ClimDataSetName = TemperatureFile = NoFileName;
        TemperatureRecord = rep_clim{};
        if (kind == ClimateKind::None) return 2014;
        if (kind == ClimateKind::TypicalYear) {
            for (const char* ext : {".Tnx", ".ETo", ".PLU", ".CLI"})
                folder.CopyResource(std::string("DATA/Wageningen") + ext);
            test::WriteTypicalYearClimate(folder, "Mean");
        } else {
            folder.CopyResource("DATA/Wageningen.Tnx");
        }
        const std::string base = kind == ClimateKind::Dated ? "Wageningen" : "Mean";
        TemperatureFile = base + ".Tnx";
        TemperatureFileFull = DataPath + TemperatureFile;
        std::string description;
        LoadClimateHeader(TemperatureFileFull, description, TemperatureRecord);
        ClimFile = ClimDataSetName = base + ".CLI";
        ClimRecord = TemperatureRecord;
        return kind == ClimateKind::Dated ? 1993 : 1901;
    }

    void RoundTrip(unsigned seed) {
        test::Dice dice(seed);
        // Calendar days and degree-days on each kind of climate, in turn.
        const bool calendarDays = dice.Turn(2) == 0;
        SCOPED_TRACE(calendarDays ? "calendar days" : "degree-days");
        const int year = UseClimate(static_cast<ClimateKind>(dice.Turn(3, seed / 2)));
        test::WriteForageCrop(folder, year, calendarDays, [] {
            Crop.AssimilateTransfer = {true, 30, 20, 60};
        });
        const int first =
            test::Day(1, 3, year) + dice.Int(0, test::Day(10, 10, year) - test::Day(1, 3, year));
        rep_Crop shown;
        bool refused = false;
        std::string before;
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        test::EditCropClosedByScript(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
            int d = 0, mo = 0, y = 0;
            DayNumberToDate(first, d, mo, y);
            // The first day is the sowing day of the first year: the editor may open on a later one.
            test::ShowSheetsOf(m.ComboBoxYear);
            m.ComboBoxYear.Pick(0);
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
            test::DrawReachable(m, dice, {"FileNameEdit"}, 60);
            DrawBehindButtons(m, dice);
            DrawEmptiedAndCommas(m, seed);
            shown = m.Work.c;
            user.ForgetMessages();
            before = folder.Read("DATA/" + CropFile);
            const bool clicked = m.SaveButton.Click();
            if (!clicked || m.Showing()) {
                refused = true;
                EXPECT_FALSE(user.Messages().empty()) << "a refused save says why";
                m.CancelButton.Click();
            }
        });
        if (refused) {
            EXPECT_EQ(folder.Read("DATA/" + CropFile), before) << "a refused save writes nothing";
            return;
        }
        if (!shown.AssimilateTransfer.Considered) shown.AssimilateTransfer = rep_AssimilateTransfer{};
        rep_Crop read, written;
        // The file keeps the crop's own lengths: the season shown is the one the loader derives from them
        // for the days shown.
        ASSERT_TRUE(test::ReadBack([&] {
            ReadCropFile(CropFileFull);
            written = Crop;
            Crop.FirstCropDay = shown.FirstCropDay;
            Crop.LastCropDay = shown.FirstCropDay + shown.DaysToMaturity - 1;
            TakeForageSeasonAsCycle(Crop);
            DeriveCropTimings();
            read = Crop;
        }));
        // The start of senescence shown can stand where the editor, not the loader, places it after full
        // canopy: the file holds the crop's own distance from senescence to maturity, which the editor kept.
        std::vector<test::SavedField<rep_Crop>> days = CalendarDayFields;
        std::erase_if(days, [](const auto& f) { return std::string(f.Name) == "DaysToSenescenceStart"; });
        test::ExpectFieldsRead(days, shown, read);
        if (shown.CalendarDaysMode)
            EXPECT_EQ(written.DaysToMaturity - written.DaysToSenescenceStart,
                      CropPlusMenu->Lengths.DaysSenescenceToMaturity);
        else
            EXPECT_EQ(written.GDDToMaturity - written.GDDToSenescenceStart,
                      CropPlusMenu->Lengths.GDDSenescenceToMaturity);
        test::ExpectFieldsRead(ParameterFields, shown, read);
        if (!shown.CalendarDaysMode) test::ExpectFieldsRead(DegreeDayFields, shown, read);
    }
};

TEST_F(PerennialRoundTrip, RandomEditsAreReadAsShown) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("perennial crop editor", seed));
        RoundTrip(seed);
    }
    // A forage crop does not flower: the annual editor's flowering and yield-formation fields stay hidden.
    std::vector<test::NotDrawn> left;
    for (const char* name : {"CheckBoxDeterminancy",
                             "EditYDuration",
                             "SpinYDuration",
                             "EditFlowering",
                             "SpinFlowering",
                             "EditFlowerDuration",
                             "SpinFlowerDuration",
                             "EditDaysToHIoAnnual",
                             "SpinDaysToHIoAnnual",
                             "EditGDDaysToHIoAnnual",
                             "EditHIadd",
                             "SpinHIadd",
                             "ClassHIadd",
                             "EditHIincr",
                             "SpinHIincr",
                             "OnExcess",
                             "EditExcess",
                             "ComboBoxExcess",
                             "EditpPollination",
                             "SpinpPollination",
                             "ClasspPollination",
                             "RadioTcoldOFF",
                             "RadioTcoldON",
                             "EditTcold",
                             "SpinTcold",
                             "RadioTheatOFF",
                             "RadioTheatON",
                             "EditTheat",
                             "SpinTheat",
                             "ComboBoxExcessBis",
                             "SpinDateFlor",
                             "SpinDateEndF",
                             "SpinDateYF",
                             "ComboBoxHIleaf",
                             "ComboBoxHIStomata"})
        left.push_back({name, "a forage crop does not flower: fruit and grain crops only"});
    left.push_back(
        {"SpinDateMat", "the internal calendar sets the end of the cycle (its own button opens it)"});
    left.push_back({"FileNameEdit", "names the file only, and is never enabled"});
    EXPECT_TRUE(test::EveryControlDrawn(*CropPlusMenu, drawn, left, test::DrawLevel::WithTexts));
}

// Roots timed in degree-days reach their depth only after the end of a cycle the calendar shortened (a
// first day in September): the field takes back the days to maximum rooting it shows, with no message and
// without changing them; a longer time is refused with a message and held within the cycle, as every typed
// stage is; a time within the cycle is taken.
TEST_F(PerennialRoundTrip, RootsReachedAfterMaturityLeaveTheirField) {
    test::WriteForageCrop(folder, 2014, false);
    test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
        test::ShowSheetsOf(m.ComboMonth);
        m.ComboMonth.SetItemIndex(8);
        m.FirstDayChange(m.ComboMonth);
        ASSERT_EQ(m.Work.SowingDay, test::Day(1, 9, 2014));
        const int roots = m.Work.c.DaysToMaxRootDepth;
        ASSERT_GT(roots, m.Work.c.DaysToMaturity);
        ui::Edit& field = *m.Row("EditTZmax")->Edit;
        user.ForgetMessages();
        EXPECT_TRUE(test::TypeInto(field, field.Text()));
        EXPECT_TRUE(user.Messages().empty());
        EXPECT_EQ(m.Work.c.DaysToMaxRootDepth, roots);
        EXPECT_EQ(test::ShownInt(field), roots);
        EXPECT_FALSE(test::TypeInto(field, std::to_string(roots + 5)));
        EXPECT_FALSE(user.Messages().empty());
        EXPECT_EQ(m.Work.c.DaysToMaxRootDepth, m.Work.c.DaysToMaturity);
        ASSERT_TRUE(test::TypeInto(field, std::to_string(m.Work.c.DaysToMaturity - 5)));
        EXPECT_EQ(m.Work.c.DaysToMaxRootDepth, m.Work.c.DaysToMaturity - 5);
    });
}

} // namespace

namespace {

// A degree-day meadow sown on 1 May: its days to senescence typed late in its season, where a day adds few
// degree-days or none, or kept from calendar days switched to degree-days. The window shows the days its
// saved degree-days give, and the crop taken as a run takes its file has them, on every kind of climate.
TEST_F(PerennialRoundTrip, TheDaysToSenescenceShownAreThoseTheSavedDegreeDaysGive) {
    for (const ClimateKind kind : {ClimateKind::None, ClimateKind::Dated, ClimateKind::TypicalYear})
        for (const int typed : {0, 166, 168, 170}) { // 0: switched from calendar days
            SCOPED_TRACE("climate " + std::to_string(static_cast<int>(kind)) + ", typed " +
                         std::to_string(typed));
            const int year = UseClimate(kind);
            test::WriteForageCrop(
                folder, year, typed == 0,
                [year] {
                    Crop.FirstCropDay = DateToDayNumber(1, 5, year);
                    Crop.DaysToMaturity = Crop.LastCropDay - Crop.FirstCropDay + 1;
                    Crop.DaysToSenescenceStart = Crop.DaysToMaturity - 10;
                },
                [] { PerennialPeriod.RestartMonth = 5; });
            int shown = 0, shownGDD = 0;
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            test::EditCropClosedByScript(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
                if (typed == 0) {
                    test::ShowSheetsOf(m.RadioGDDays);
                    ASSERT_TRUE(m.RadioGDDays.Click());
                } else {
                    test::TypeInto(m.EditL123, std::to_string(typed));
                }
                ASSERT_FALSE(m.Work.c.CalendarDaysMode);
                shown = test::ShownInt(m.EditL123);
                shownGDD = m.Work.c.GDDToSenescenceStart;
                EXPECT_EQ(shown, m.Work.c.DaysToSenescenceStart);
                test::TypeInto(m.CropDescriptionEdit, "meadow"); // saved in any case
                m.SaveButton.Click();
            });
            ASSERT_TRUE(test::ReadBack([] { TakeCropFileOnItsDays(CropFile, CropFileFull); }));
            EXPECT_EQ(Crop.GDDToSenescenceStart, shownGDD);
            EXPECT_EQ(Crop.DaysToSenescenceStart, shown);
        }
}

} // namespace

namespace {

// A degree-day meadow in a later year of cultivation regrows: with the cover at regrowth kept, typed larger
// or smaller, the days to full canopy its editor shows are those the crop taken from its saved file for
// that year has, on every kind of climate. Opened in its first year, the stand may be set transplanted
// before the later year is chosen: the regrowth of that year is the same.
TEST_F(PerennialRoundTrip, RegrowthShowsTheDaysToFullCanopyItSaves) {
    struct Opening {
        int Year;
        bool TransplantedFirst;
    };
    for (const ClimateKind kind : {ClimateKind::None, ClimateKind::Dated, ClimateKind::TypicalYear})
        for (const char* cover : {"", "3.00", "2.00"})
            for (const Opening opening : {Opening{1, false}, Opening{1, true}, Opening{3, false}}) {
                // Transplants start larger than the plants of a 2 % cover at regrowth, which is refused.
                if (opening.TransplantedFirst && std::string(cover) == "2.00") continue;
                const int opened = opening.Year;
                SCOPED_TRACE("climate " + std::to_string(static_cast<int>(kind)) + ", cover at regrowth " +
                             (*cover ? cover : "kept") + ", opened in year " + std::to_string(opened) +
                             (opening.TransplantedFirst ? ", transplanted, then the later year" : ""));
                const int year = UseClimate(kind);
                test::WriteForageCrop(folder, year, false);
                Simulation.CultivationYear = opened;
                int shown = 0;
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                test::EditCropClosedByScript(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
                    if (opening.TransplantedFirst) {
                        test::ShowSheetsOf(m.RadioTransplanted);
                        ASSERT_TRUE(m.RadioTransplanted.Click());
                    }
                    test::ShowSheetsOf(m.ComboBoxYear);
                    if (opened == 1) ASSERT_TRUE(m.ComboBoxYear.Pick(1));
                    ASSERT_TRUE(m.RadioRegrowth.Checked());
                    if (*cover) {
                        test::ShowSheetsOf(m.EditCCo);
                        ASSERT_TRUE(test::TypeInto(m.EditCCo, cover));
                    }
                    test::ShowSheetsOf(m.EditL12);
                    shown = test::ShownInt(m.EditL12);
                    test::TypeInto(m.CropDescriptionEdit, "meadow regrowing"); // saved in any case
                    m.SaveButton.Click();
                });
                ASSERT_EQ(Simulation.CultivationYear, std::max(opened, 2));
                ASSERT_TRUE(test::ReadBack([] { TakeCropFileOnItsDays(CropFile, CropFileFull); }));
                ASSERT_EQ(Crop.PlantingMethod, PlantingRegrowth);
                // From regrowth: the days to full canopy less those to the plants' cover (and to emergence).
                EXPECT_EQ(Crop.DaysToCCx - (Crop.DaysToEmergence + Crop.DaysSeedlingToRegrowthCC), shown);
            }
}

} // namespace

namespace {

// The year in which a meadow's relative biomass falls to 85 % is counted on the stand of the later years
// whichever year of cultivation the editor shows: shown in the first year and in a later one, saved, and
// opened again in the other, it is the same year, on every kind of climate and in both modes.
TEST_F(PerennialRoundTrip, TheYearOfTheBiomassDeclineIsTheSameInEveryYearShown) {
    for (const ClimateKind kind : {ClimateKind::None, ClimateKind::Dated, ClimateKind::TypicalYear})
        for (const bool calendarDays : {true, false})
            for (const int item : {0, 1}) { // the first year shown, then a later one; or the other way
                SCOPED_TRACE("climate " + std::to_string(static_cast<int>(kind)) +
                             (calendarDays ? ", calendar days" : ", degree-days") +
                             (item == 0 ? ", first year shown" : ", later year shown"));
                const int year = UseClimate(kind);
                test::WriteForageCrop(folder, year, calendarDays);
                Simulation.CultivationYear = 1;
                int shown = 0, reopened = 0, other = 0;
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                test::EditCropClosedByScript(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
                    test::ShowSheetsOf(m.ComboBoxYear);
                    ASSERT_TRUE(m.ComboBoxYear.Pick(item));
                    test::ShowSheetsOf(m.RadioCCDecline);
                    ASSERT_TRUE(m.RadioCCDecline.Click());
                    test::ShowSheetsOf(m.EditYearBrel);
                    shown = test::ShownInt(m.EditYearBrel);
                    test::TypeInto(m.CropDescriptionEdit, "meadow thinning"); // saved in any case
                    m.SaveButton.Click();
                });
                test::EditCropClosedByScript(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
                    test::ShowSheetsOf(m.EditYearBrel);
                    reopened = test::ShownInt(m.EditYearBrel);
                    test::ShowSheetsOf(m.ComboBoxYear);
                    ASSERT_TRUE(m.ComboBoxYear.Pick(1 - m.ComboBoxYear.ItemIndex()));
                    test::ShowSheetsOf(m.EditYearBrel);
                    other = test::ShownInt(m.EditYearBrel);
                    m.CancelButton.Click();
                });
                EXPECT_EQ(reopened, shown);
                EXPECT_EQ(other, shown) << "shown in the other year";
            }
}

} // namespace

namespace {

// What the editor shows of a degree-day meadow's later year: the stage lengths, the days and degree-days to
// each stage, the days from CCo to the canopy at regrowth, and the day of full canopy on the fertility sheet.
std::vector<std::string> LaterYearShown(TCropPlusMenu& m) {
    std::vector<std::string> shown;
    test::ShowSheetsOf(m.LabelL12SF);
    shown.push_back(m.LabelL12SF.Caption());
    test::ShowSheetsOf(m.EditL12);
    for (ui::Label* l : {&m.LabelIni3, &m.LabelDev3, &m.LabelMid3, &m.LabelEnd3, &m.LabelGDDL0,
                         &m.LabelGDDL12, &m.LabelGDDL123, &m.LabelGDDL1234, &m.LabelDaysToCC1})
        shown.push_back(l->Name + " " + l->Caption());
    for (ui::Edit* e : {&m.EditL0, &m.EditL12, &m.EditL123, &m.EditL1234})
        shown.push_back(e->Name + " " + rt::Trim(e->Text()));
    return shown;
}

// A degree-day meadow set transplanted in its first year and then shown in a later year ("not 1st"): what
// the editor shows of that year before the save (its stages, the degree-days to them, the days to the
// canopy at regrowth, the day of full canopy on the fertility sheet) is what it shows opened again on the
// saved file, on every kind of climate, for a meadow restarting on 1 April or on 1 March.
TEST_F(PerennialRoundTrip, ATransplantedMeadowsLaterYearShowsWhatItsSavedFileShows) {
    for (const ClimateKind kind : {ClimateKind::None, ClimateKind::Dated, ClimateKind::TypicalYear})
        for (const int restart : {4, 3}) {
            SCOPED_TRACE("climate " + std::to_string(static_cast<int>(kind)) + ", restart in month " +
                         std::to_string(restart));
            const int year = UseClimate(kind);
            test::WriteForageCrop(
                folder, year, false, [&] { Crop.FirstCropDay = DateToDayNumber(1, restart, year); },
                [&] { PerennialPeriod.RestartMonth = restart; });
            Simulation.CultivationYear = 1;
            std::vector<std::string> beforeSave, reopened;
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            test::EditCropClosedByScript(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
                test::ShowSheetsOf(m.RadioTransplanted);
                ASSERT_TRUE(m.RadioTransplanted.Click());
                test::ShowSheetsOf(m.ComboBoxYear);
                ASSERT_TRUE(m.ComboBoxYear.Pick(1));
                beforeSave = LaterYearShown(m);
                m.SaveButton.Click();
            });
            ASSERT_EQ(Simulation.CultivationYear, 2);
            test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
                ASSERT_EQ(m.ComboBoxYear.ItemIndex(), 1);
                reopened = LaterYearShown(m);
            });
            EXPECT_EQ(beforeSave, reopened);
        }
}

} // namespace

namespace {

// A degree-day meadow shown in a later year ("not 1st", or opened in its third year) with its cover at
// regrowth typed larger or smaller, or stepped up or down: what the editor shows of that year before the
// save (its stages, the degree-days to them, the days to the cover at regrowth, the day of full canopy on
// the fertility sheet) is what it shows opened again on the saved file, and the crop the loader takes from
// that file grows as shown, on every kind of climate.
TEST_F(PerennialRoundTrip, ALaterYearsCoverAtRegrowthShowsWhatItsSavedFileShows) {
    struct CoverEdit {
        const char* Name;
        std::function<void(TCropPlusMenu&)> Act;
    };
    const auto typed = [](const char* cover) {
        return [cover](TCropPlusMenu& m) { ASSERT_TRUE(test::TypeInto(m.EditCCo, cover)); };
    };
    const CoverEdit edits[] = {
        {"typed 3.00", typed("3.00")},
        {"typed 2.00", typed("2.00")},
        {"stepped up", [](TCropPlusMenu& m) { ASSERT_TRUE(m.SpinButtonCCo.ClickUp()); }},
        {"typed 4.00, stepped down",
         [typed](TCropPlusMenu& m) {
             typed("4.00")(m);
             ASSERT_TRUE(m.SpinButtonCCo.ClickDown());
         }},
    };
    for (const ClimateKind kind : {ClimateKind::None, ClimateKind::Dated, ClimateKind::TypicalYear})
        for (const CoverEdit& edit : edits)
            for (const int opened : {1, 3}) {
                SCOPED_TRACE("climate " + std::to_string(static_cast<int>(kind)) + ", cover at regrowth " +
                             edit.Name + ", opened in year " + std::to_string(opened));
                const int year = UseClimate(kind);
                test::WriteForageCrop(folder, year, false);
                Simulation.CultivationYear = opened;
                std::vector<std::string> beforeSave, reopened;
                rep_Crop shown;
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                test::EditCropClosedByScript(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
                    test::ShowSheetsOf(m.ComboBoxYear);
                    if (opened == 1) ASSERT_TRUE(m.ComboBoxYear.Pick(1));
                    test::ShowSheetsOf(m.EditCCo);
                    const std::string was = m.EditCCo.Text();
                    edit.Act(m);
                    ASSERT_NE(m.EditCCo.Text(), was) << "the cover at regrowth is edited";
                    beforeSave = LaterYearShown(m);
                    shown = m.Work.c;
                    test::TypeInto(m.CropDescriptionEdit, "meadow regrowing"); // saved in any case
                    m.SaveButton.Click();
                });
                ASSERT_EQ(Simulation.CultivationYear, std::max(opened, 2));
                test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
                    ASSERT_EQ(m.ComboBoxYear.ItemIndex(), 1);
                    reopened = LaterYearShown(m);
                });
                EXPECT_EQ(beforeSave, reopened);
                ASSERT_TRUE(test::ReadBack([] { TakeCropFileOnItsDays(CropFile, CropFileFull); }));
                ASSERT_EQ(Crop.PlantingMethod, PlantingRegrowth);
                EXPECT_EQ(Crop.GDDToCCx, shown.GDDToCCx);
                EXPECT_EQ(Crop.DaysToCCx, shown.DaysToCCx);
                EXPECT_EQ(Crop.DaysSeedlingToRegrowthCC, shown.DaysSeedlingToRegrowthCC);
                EXPECT_EQ(Crop.GDDSeedlingToRegrowthCC, shown.GDDSeedlingToRegrowthCC);
            }
}

} // namespace

namespace {

// A degree-day meadow in its first year, sown or transplanted, its CGC per degree-day typed on the canopy
// sheet: the coefficient, the stages, the degree-days to them and the fertility sheet's day of full canopy
// the editor shows before the save are those it shows opened again on the saved file, and the crop the
// loader takes from that file grows with the coefficient typed, on every kind of climate.
TEST_F(PerennialRoundTrip, AFirstYearsTypedCGCPerDegreeDayShowsWhatItsSavedFileShows) {
    for (const ClimateKind kind : {ClimateKind::None, ClimateKind::Dated, ClimateKind::TypicalYear})
        for (const bool transplanted : {false, true})
            for (const char* typed : {"1.750", "0.850"}) {
                SCOPED_TRACE("climate " + std::to_string(static_cast<int>(kind)) +
                             (transplanted ? ", transplanted" : ", sown") + ", CGC per degree-day " + typed);
                const int year = UseClimate(kind);
                test::WriteForageCrop(folder, year, false);
                Simulation.CultivationYear = 1;
                std::vector<std::string> beforeSave, reopened;
                rep_Crop shown;
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                test::EditCropClosedByScript(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
                    ASSERT_EQ(m.ComboBoxYear.ItemIndex(), 0);
                    if (transplanted) {
                        test::ShowSheetsOf(m.RadioTransplanted);
                        ASSERT_TRUE(m.RadioTransplanted.Click());
                    }
                    test::ShowSheetsOf(m.ButtonArrowUP);
                    ASSERT_TRUE(m.ButtonArrowUP.Click());
                    ASSERT_TRUE(test::TypeInto(m.EditGDDCGC, typed));
                    beforeSave = LaterYearShown(m);
                    beforeSave.push_back("EditGDDCGC " + rt::Trim(m.EditGDDCGC.Text()));
                    shown = m.Work.c;
                    m.SaveButton.Click();
                });
                EXPECT_EQ(beforeSave.back(), std::string("EditGDDCGC ") + typed);
                test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) {
                    ASSERT_EQ(m.ComboBoxYear.ItemIndex(), 0);
                    reopened = LaterYearShown(m);
                    reopened.push_back("EditGDDCGC " + rt::Trim(m.EditGDDCGC.Text()));
                });
                EXPECT_EQ(beforeSave, reopened);
                ASSERT_TRUE(test::ReadBack([] { TakeCropFileOnItsDays(CropFile, CropFileFull); }));
                EXPECT_EQ(Crop.PlantingMethod, shown.PlantingMethod);
                EXPECT_DOUBLE_EQ(Crop.CGCPerGDD, shown.CGCPerGDD);
                EXPECT_EQ(Crop.GDDToCCx, shown.GDDToCCx);
                EXPECT_EQ(Crop.DaysToCCx, shown.DaysToCCx);
                EXPECT_NEAR(Crop.CGC, shown.CGC, 1e-5);
            }
}

} // namespace
