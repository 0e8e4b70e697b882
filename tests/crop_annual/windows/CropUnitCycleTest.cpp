// The annual crop editor's cycle as the calendar, mode, canopy, root and ET sheets show it: a degree-day
// cycle the temperature record does not hold, the degree-days of the stages, the year bar, the default
// day, the regrowth cover, the root zone a soil restricts and the decline per degree-day.
#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "core/SoilFile.h"
#include "core/TempProcessing.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_tools/windows/ParamCrop.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DialogForms.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"
#include "support/ConfirmAnswer.h"
#include "support/CropEditing.h"
#include "support/CurrentCrop.h"
#include "support/DisplayList.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <functional>
#include <string>
#include <tuple>

using testing::HasSubstr;

namespace {

class CropEditorCycle : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateDialogs();
        CreateCropAnnualForms();
        ProgramSettings.DefaultTmin = 5.0;
        ProgramSettings.DefaultTmax = 25.0;
        ProgramSettings.GroundwaterConstant = true;
        DialogAccepted = false;
    }
    // The shipped degree-day crop, made current as the main window's crop selection does for FirstDay.
    void LoadDegreeDayCrop(int FirstDay) {
        folder.CopyResource("DATA/GenericGDD.CRO");
        folder.Write("DATA/Crop.CRO", folder.Read("DATA/GenericGDD.CRO"));
        test::UseCropFile("Crop.CRO");
        Crop.FirstCropDay = FirstDay;
        UpdateCropDaysFromGDD(Crop.FirstCropDay);
    }
    void LoadWageningen() {
        LoadInitialSettings();
        folder.CopyResource("DATA");
        LoadProjectRun(DataPath + "Wageningen.PRM", 1); // temperatures up to 31 December 1999
    }
};

const char* const RangeMessage = "ERROR:\rDegree-days exceed range of temperature file";

// A degree-day crop whose cycle runs past the temperature record: the editor says so on opening and keeps
// the crop from being saved, whatever is typed; a first day the record holds makes it whole again, with the
// degree-days of the file.
TEST_F(CropEditorCycle, ADegreeDayCycleBeyondTheRecordIsReportedAndNeverSaved) {
    LoadWageningen();
    LoadDegreeDayCrop(DateToDayNumber(1, 11, 1999));
    ASSERT_EQ(Crop.DaysToMaturity, -9) << "the record ends before the cycle";
    const std::string file = folder.Read("DATA/Crop.CRO");
    const rep_Crop stored = Crop;
    user.ExpectMessage(RangeMessage);
    test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
        EXPECT_EQ(user.Messages().size(), 1u) << "reported on opening";
        EXPECT_FALSE(m.SaveButton.Enabled);
        EXPECT_FALSE(m.SaveAsButton.Enabled);
        // The stages the record cannot time are dated at emergence, which it can, not at sowing.
        test::ShowSheetsOf(m.HarvestDateLabel);
        ASSERT_GE(m.Work.c.DaysToEmergence, 1);
        ASSERT_LT(m.Work.c.DaysToSenescenceStart, 1);
        EXPECT_EQ(m.EmergenceDateLabel.Caption(),
                  rt::Trim(DayNumberToText(DateToDayNumber(1, 11, 1999) + m.Work.c.DaysToEmergence)));
        EXPECT_EQ(m.StartSenesenceDateLabel.Caption(), m.EmergenceDateLabel.Caption());
        EXPECT_EQ(m.HarvestDateLabel.Caption(), m.EmergenceDateLabel.Caption());
        test::TypeInto(m.EditCCx, "81");
        EXPECT_FALSE(m.SaveButton.Enabled) << "still missing after an edit";
        EXPECT_FALSE(m.SaveButton.Click());
        EXPECT_TRUE(m.Showing());
        const rep_Crop& c = m.Work.c;
        EXPECT_EQ(c.GDDToFloweringStart, stored.GDDToFloweringStart);
        EXPECT_EQ(c.GDDFlowering, stored.GDDFlowering);
        EXPECT_EQ(c.GDDHIBuildUp, stored.GDDHIBuildUp);
        EXPECT_DOUBLE_EQ(c.CGCPerGDD, stored.CGCPerGDD);
        // A first day whose cycle the record holds.
        test::ShowSheetsOf(m.ComboMonth);
        ASSERT_TRUE(m.ComboMonth.Pick(3)); // April
        EXPECT_TRUE(m.SaveButton.Enabled);
        EXPECT_TRUE(m.SaveAsButton.Enabled);
        EXPECT_GT(c.DaysToMaturity, 0);
        EXPECT_EQ(c.GDDToMaturity, stored.GDDToMaturity);
        EXPECT_EQ(c.GDDToFloweringStart, stored.GDDToFloweringStart);
        EXPECT_EQ(c.GDDFlowering, stored.GDDFlowering);
        EXPECT_EQ(c.GDDHIBuildUp, stored.GDDHIBuildUp);
        EXPECT_EQ(m.EmergenceDateLabel.Caption().empty(), false);
        m.CancelButton.Click();
    });
    EXPECT_EQ(folder.Read("DATA/Crop.CRO"), file) << "nothing written";
}

// Without temperature data, a crop whose base temperature the program's default temperatures do not pass
// is told on opening; the window moves the defaults it shows until the crop grows, and a new first day is
// timed with those, the ones the crop is taken with when the window closes.
TEST_F(CropEditorCycle, ANewFirstDayIsTimedWithTheDefaultTemperaturesTheWindowShows) {
    ProgramSettings.DefaultTmin = 12.0;
    ProgramSettings.DefaultTmax = 28.0;
    LoadDegreeDayCrop(DateToDayNumber(1, 5, 1901));
    Crop.Tbase = 20.0;
    Crop.Tupper = 35.0;
    ASSERT_FALSE(UpdateCropDaysFromGDD(Crop.FirstCropDay));
    user.ExpectMessage(RangeMessage); // on opening only
    test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
        ASSERT_GT(m.Work.TmaxDefault, ProgramSettings.DefaultTmax) << "the window's defaults give growth";
        test::ShowSheetsOf(m.ComboMonth);
        ASSERT_TRUE(m.ComboMonth.Pick(3)); // April
        EXPECT_EQ(user.Messages().size(), 1u);
        EXPECT_GT(m.Work.c.DaysToEmergence, 0);
        EXPECT_GT(m.Work.c.DaysToMaturity, 0);
        EXPECT_TRUE(m.SaveButton.Enabled);
        m.CancelButton.Click();
    });
}

// Temperatures typed for the crop may move the default temperatures the window shows, but an edit the user
// declines takes nothing: No at Main Menu leaves the program's defaults as the crop file gives them.
TEST_F(CropEditorCycle, DefaultTemperaturesMovedForADeclinedEditStayAsTheyWere) {
    WriteDefaultCrop();
    folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
    test::UseCropFile("Crop.CRO");
    ProgramSettings.DefaultTmin = 12.0;
    ProgramSettings.DefaultTmax = 28.0;
    const std::string file = folder.Read("DATA/Crop.CRO");
    test::EditCropClosedByScript(user, *CropNewMenu, [&](TCropNewMenu& m) {
        ASSERT_DOUBLE_EQ(m.Work.TmaxDefault, 28.0) << "the file's crop grows on the defaults";
        for (const auto& [field, value] : {std::pair{"EditTx", "45"}, std::pair{"EditTbase", "24"}}) {
            ui::Edit& edit = *m.Row(field)->Edit;
            test::ShowSheetsOf(edit);
            ASSERT_TRUE(test::TypeInto(edit, value)) << field;
        }
        ASSERT_GT(m.Work.TmaxDefault, 28.0) << "the window's defaults give the typed crop growth";
        test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
        m.SaveButton.Click();
    });
    EXPECT_DOUBLE_EQ(ProgramSettings.DefaultTmin, 12.0);
    EXPECT_DOUBLE_EQ(ProgramSettings.DefaultTmax, 28.0);
    EXPECT_EQ(folder.Read("DATA/Crop.CRO"), file);
}

// The mode switch of a degree-day crop whose cycle runs past the temperature record, in both sets: days the
// record cannot give never become the crop's lengths in calendar days; once a first day gives them the
// switch goes both ways. A calendar-day crop beyond the record is refused the way to degree-days and stays
// savable.
TEST_F(CropEditorCycle, TheModeSwitchNeverTurnsDaysTheRecordCannotGiveIntoLengths) {
    LoadWageningen();
    for (bool limited : {true, false}) {
        SCOPED_TRACE(limited ? "limited set" : "full set");
        LoadDegreeDayCrop(DateToDayNumber(1, 11, 1999));
        const std::string file = folder.Read("DATA/Crop.CRO");
        const size_t shown = user.Messages().size() + 2;
        user.ExpectMessage(RangeMessage); // on opening
        user.ExpectMessage(RangeMessage); // on the switch
        test::EditCrop(
            user, *CropNewMenu,
            [&](TCropNewMenu& m) {
                test::ShowSheetsOf(m.RadioCalendarDays);
                m.RadioCalendarDays.Click();
                EXPECT_EQ(user.Messages().size(), shown);
                EXPECT_TRUE(m.RadioGDDays.Checked());
                EXPECT_FALSE(m.RadioCalendarDays.Checked());
                EXPECT_FALSE(m.Work.c.CalendarDaysMode);
                EXPECT_EQ(m.Work.c.DaysToMaturity, -9);
                EXPECT_FALSE(m.SaveButton.Enabled);
                EXPECT_FALSE(m.SaveAsButton.Enabled);
                EXPECT_FALSE(m.SaveButton.Click());
                // A first day the record holds gives the days: both ways are open.
                test::ShowSheetsOf(m.ComboMonth);
                ASSERT_TRUE(m.ComboMonth.Pick(3)); // April
                const int days = m.Work.c.DaysToMaturity;
                ASSERT_GT(days, 0);
                test::ShowSheetsOf(m.RadioCalendarDays);
                m.RadioCalendarDays.Click();
                EXPECT_TRUE(m.Work.c.CalendarDaysMode);
                EXPECT_EQ(m.Work.c.DaysToMaturity, days);
                EXPECT_TRUE(m.SaveButton.Enabled);
                m.RadioGDDays.Click();
                EXPECT_FALSE(m.Work.c.CalendarDaysMode);
                EXPECT_EQ(m.Work.c.DaysToMaturity, days);
                EXPECT_GT(m.Work.c.GDDToMaturity, 0);
                EXPECT_EQ(user.Messages().size(), shown);
                m.CancelButton.Click();
            },
            limited);
        EXPECT_EQ(folder.Read("DATA/Crop.CRO"), file) << "nothing written";

        // The crop in calendar days, its cycle beyond the record.
        LoadDegreeDayCrop(DateToDayNumber(1, 4, 1999));
        Crop.CalendarDaysMode = true;
        Crop.FirstCropDay = DateToDayNumber(1, 11, 1999);
        const rep_Crop calendar = Crop;
        user.ExpectMessage(RangeMessage);
        test::EditCrop(
            user, *CropNewMenu,
            [&](TCropNewMenu& m) {
                EXPECT_TRUE(m.SaveButton.Enabled);
                test::ShowSheetsOf(m.RadioGDDays);
                m.RadioGDDays.Click();
                EXPECT_TRUE(m.RadioCalendarDays.Checked());
                EXPECT_TRUE(m.Work.c.CalendarDaysMode);
                EXPECT_EQ(m.Work.c.DaysToMaturity, calendar.DaysToMaturity);
                EXPECT_EQ(m.Work.c.DaysToSenescenceStart, calendar.DaysToSenescenceStart);
                EXPECT_TRUE(m.SaveButton.Enabled);
                EXPECT_TRUE(m.SaveAsButton.Enabled);
                m.CancelButton.Click();
            },
            limited);
    }
}

// A crop in calendar days turned into degree-days gets the degree-days the run turns back into the same
// days: the editor's calendar and the run date maturity (and every stage from the first day) alike, also
// where the degree-days of the days rounded up would take a day more.
TEST_F(CropEditorCycle, TheEditorAndTheRunDateADegreeDayCropAlike) {
    LoadWageningen();
    int roundedUp = 0;
    for (int first = DateToDayNumber(1, 4, 1995); first < DateToDayNumber(1, 5, 1995); first += 3) {
        SCOPED_TRACE(DayNumberToText(first));
        LoadDegreeDayCrop(first);
        Crop.CalendarDaysMode = true;
        const rep_Crop& c = Crop;
        const int rounded = SumGDDOverDays(c.DaysToMaturity, first, c.Tbase, c.Tupper, 5.0, 25.0);
        if (DaysToAccumulateGDD(rounded, first, c.Tbase, c.Tupper, 5.0, 25.0) != c.DaysToMaturity)
            ++roundedUp;
        test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.RadioGDDays);
            m.RadioGDDays.Click();
            ASSERT_FALSE(m.Work.c.CalendarDaysMode);
            rep_Crop run = m.Work.c;
            bool ok = false;
            ConvertCropStagesGDDToDays(first, run, ok);
            ASSERT_TRUE(ok);
            const rep_Crop& e = m.Work.c;
            EXPECT_EQ(e.DaysToMaturity, run.DaysToMaturity);
            EXPECT_EQ(e.DaysToSenescenceStart, run.DaysToSenescenceStart);
            EXPECT_EQ(e.DaysToEmergence, run.DaysToEmergence);
            EXPECT_EQ(e.DaysToMaxRootDepth, run.DaysToMaxRootDepth);
            EXPECT_EQ(e.DaysToFloweringStart, run.DaysToFloweringStart);
            test::ShowSheetsOf(m.HarvestDateLabel);
            EXPECT_EQ(m.HarvestDateLabel.Caption(),
                      rt::Trim(DayNumberToText(first + run.DaysToMaturity - 1)));
            m.CancelButton.Click();
        });
    }
    EXPECT_GT(roundedUp, 0) << "no first day where the rounded degree-days take a day more";
}

} // namespace

namespace {

// A degree-day crop whose canopy has declined completely before maturity, opened and left without an
// edit: nothing asks to be saved, and its decline per degree-day is the one of the file.
TEST_F(CropEditorCycle, AnUnchangedDegreeDayCropWhoseCanopyDiesBeforeMaturityIsNotSaved) {
    LoadWageningen();
    folder.CopyResource("DATA/GenericGDD.CRO");
    std::string text = folder.Read("DATA/GenericGDD.CRO");
    const std::string cdc = "     0.012028  : CDC for GGDays";
    ASSERT_NE(text.find(cdc), std::string::npos);
    text.replace(text.find(cdc), cdc.size(), "     0.030000  : CDC for GGDays");
    for (bool limited : {true, false}) {
        SCOPED_TRACE(limited ? "limited set" : "full set");
        folder.Write("DATA/Crop.CRO", text);
        test::UseCropFile("Crop.CRO");
        Crop.FirstCropDay = DateToDayNumber(1, 5, 1999);
        UpdateCropDaysFromGDD(Crop.FirstCropDay);
        ASSERT_GT(Crop.DaysToMaturity, 0);
        const rep_Crop stored = Crop;
        test::EditCrop(
            user, *CropNewMenu,
            [&](TCropNewMenu& m) {
                EXPECT_NEAR(m.Work.c.CDCPerGDD, stored.CDCPerGDD, 1e-6);
                // Every sheet looked at, and a stage moved and put back.
                for (int i = 0; i < m.CropPages.PageCount(); ++i)
                    if (m.CropPages.Pages(i).TabVisible) m.CropPages.SelectTab(i);
                test::ShowSheetsOf(m.SpinButtonL123);
                ASSERT_TRUE(m.SpinButtonL123.ClickUp());
                ASSERT_TRUE(m.SpinButtonL123.ClickDown());
                EXPECT_NEAR(m.Work.c.CDCPerGDD, stored.CDCPerGDD, 1e-6);
                m.SaveButton.Click(); // no question is answered: none may be asked
                EXPECT_FALSE(m.Showing());
            },
            limited);
        EXPECT_EQ(folder.Read("DATA/Crop.CRO"), text);
    }
    // A decline per degree-day typed stands as typed, the CDC per day following it.
    folder.Write("DATA/Crop.CRO", text);
    test::UseCropFile("Crop.CRO");
    Crop.FirstCropDay = DateToDayNumber(1, 5, 1999);
    UpdateCropDaysFromGDD(Crop.FirstCropDay);
    test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
        test::ShowSheetsOf(m.EditGDDCDC);
        ASSERT_FALSE(m.EditGDDCDC.ReadOnly);
        const double cdc = m.Work.c.CDC;
        test::TypeInto(m.EditGDDCDC, "1.505");
        EXPECT_DOUBLE_EQ(m.Work.c.CDCPerGDD, 0.01505);
        EXPECT_EQ(rt::Trim(m.EditGDDCDC.Text()), "1.505");
        EXPECT_LT(m.Work.c.CDC, cdc);
        m.CancelButton.Click();
    });
}

} // namespace

namespace {

// The shipped degree-day crop as another kind of crop, made current for sowing on FirstDay.
std::string CropOfKind(const std::string& text, int kindCode) {
    std::string t = text;
    const std::string line = "     2         : fruit/grain producing crop";
    const size_t at = t.find(line);
    if (at != std::string::npos) t.replace(at, 15, "     " + std::to_string(kindCode) + "         ");
    return t;
}

// The calendar sheet of a degree-day crop: beside each date shown its degree-days (the lengths of the
// flowering and of the build-up beside their ends), by crop kind; none in calendar days.
TEST_F(CropEditorCycle, TheCalendarSheetShowsTheDegreeDaysOfItsStages) {
    folder.CopyResource("DATA/GenericGDD.CRO");
    const std::string text = folder.Read("DATA/GenericGDD.CRO");
    struct Case {
        int KindCode;
        const char* Flowering; // caption of the row, "" when the row is hidden
        bool FloweringLength;
    };
    for (const Case& k : {Case{2, "to flowering ", true}, Case{3, "to start of yield formation ", false},
                          Case{1, "", false}}) {
        SCOPED_TRACE(k.KindCode);
        folder.Write("DATA/Crop.CRO", CropOfKind(text, k.KindCode));
        test::UseCropFile("Crop.CRO");
        UpdateCropDaysFromGDD(Crop.FirstCropDay);
        const rep_Crop stored = Crop;
        test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.EmergenceDateLabel);
            auto shown = [](const ui::Label& l) {
                return l.Visible ? rt::Trim(l.Caption()) : std::string("-");
            };
            EXPECT_TRUE(m.LabelUnit.Visible);
            EXPECT_EQ(shown(m.GDDGerminationLab), std::to_string(stored.GDDToEmergence));
            EXPECT_EQ(shown(m.GDDZmaxLab), std::to_string(stored.GDDToMaxRootDepth));
            EXPECT_EQ(shown(m.GDDStartSenesenceLab), std::to_string(stored.GDDToSenescenceStart));
            EXPECT_EQ(shown(m.GDDHarvestLab), std::to_string(stored.GDDToMaturity));
            const bool fruits = *k.Flowering != '\0';
            EXPECT_EQ(m.LabelDateFlor.Visible, fruits);
            if (fruits) {
                EXPECT_EQ(m.LabelDateFlor.Caption(), k.Flowering);
            }
            EXPECT_EQ(shown(m.GDDFlorTubLab), fruits ? std::to_string(stored.GDDToFloweringStart) : "-");
            EXPECT_EQ(shown(m.GDDMaturityLab), fruits ? std::to_string(stored.GDDHIBuildUp) : "-");
            EXPECT_EQ(shown(m.GDDFlorDurationLab),
                      k.FloweringLength ? std::to_string(stored.GDDFlowering) : "-");
            EXPECT_EQ(m.GDDHarvestLab.Top, m.HarvestDateLabel.Top) << "on the row of its date";
            EXPECT_FALSE(m.NoGDDLabelbis.Visible);
            EXPECT_TRUE(m.SaveButton.Enabled);
            test::ShowSheetsOf(m.RadioCalendarDays);
            ASSERT_TRUE(m.RadioCalendarDays.Click());
            for (const ui::Label* l :
                 {&m.LabelUnit, &m.GDDGerminationLab, &m.GDDFlorTubLab, &m.GDDHarvestLab})
                EXPECT_FALSE(l->Visible) << l->Name;
            // The column says why it is empty, on the calendar and beside the stage lengths.
            EXPECT_TRUE(m.NoGDDLabelbis.Visible);
            EXPECT_TRUE(m.NoGDDLabel.Visible);
            m.CancelButton.Click();
        });
    }
}

// The calendar's rows lead with dots to their dates, and the growth stages open over the free space
// under them with the lengths of the canopy sheet.
TEST_F(CropEditorCycle, TheCalendarRowsAndItsGrowthStages) {
    WriteDefaultCrop();
    folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
    test::UseCropFile("Crop.CRO");
    for (int language : {0, 1}) {
        Language = language;
        test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.BitBtnStages);
            EXPECT_EQ(m.BitBtnStages.Caption(), language == 0 ? "Growth Stages" : "Phases de croissance");
            for (auto [caption, dots, date] :
                 {std::tuple{&m.LabelDateEmergence, &m.LabelAppearDot, &m.EmergenceDateLabel},
                  {&m.LabelDateMat, &m.LabelMatDot, &m.HarvestDateLabel}}) {
                SCOPED_TRACE(caption->Caption());
                EXPECT_TRUE(dots->Visible);
                EXPECT_EQ(dots->Caption().find_first_not_of('.'), std::string::npos);
                EXPECT_GE(dots->Caption().size(), 10u);
                EXPECT_GE(dots->Left, caption->Left + caption->Width);
                EXPECT_LE(dots->Left + dots->Width, date->Left);
                EXPECT_EQ(dots->Top, date->Top);
            }
            EXPECT_FALSE(m.GSPanel3.Visible);
            ASSERT_TRUE(m.BitBtnStages.Click());
            EXPECT_TRUE(m.GSPanel3.Visible);
            const auto& lengths = m.Work.c.StageLengths;
            const std::string unit = language == 0 ? " days" : " jours";
            EXPECT_EQ(m.LabelIni3bis.Caption(), std::to_string(lengths[0]) + unit);
            EXPECT_EQ(m.LabelEnd3bis.Caption(), std::to_string(lengths[3]) + unit);
            test::ExpectUsableLayout(m, "growth stages");
            ASSERT_TRUE(m.ClosePanel3Button.Click());
            EXPECT_FALSE(m.GSPanel3.Visible);
            m.CancelButton.Click();
        });
    }
    Language = 0;
}

// The year bar of the calendar sheet: a cycle from 1 November runs past the end of a bar that starts in
// January into its start; a bar that starts in November holds it whole.
TEST_F(CropEditorCycle, TheYearBarShowsWhereTheCycleFallsInTheYear) {
    WriteDefaultCrop();
    folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
    test::UseCropFile("Crop.CRO");
    Crop.FirstCropDay = DateToDayNumber(1, 11, 1901);
    Crop.DaysToMaturity = 120;
    for (int language : {0, 1}) {
        Language = language;
        test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.ComboBoxM1);
            const int x0 = m.ShapeDNr1.Left;
            EXPECT_EQ(m.ComboBoxM1.ItemIndex(), 0);
            EXPECT_EQ(m.LabelM1.Caption(), MonthAbbreviations(language)[0]);
            EXPECT_EQ(m.Shape1Cycle.Left, x0 + 300) << "1 November: 304 days into the year";
            EXPECT_EQ(m.Shape1Cycle.Width, 60);
            EXPECT_TRUE(m.Shape2Cycle.Visible);
            EXPECT_TRUE(m.ShapeDL2.Visible);
            EXPECT_EQ(m.Shape2Cycle.Left, x0);
            EXPECT_EQ(m.Shape2Cycle.Width, 58) << "to 28 February";
            EXPECT_FALSE(m.ShapeExtraLine.Visible);
            EXPECT_EQ(m.LabelC2.Caption(), language == 0 ? "after sowing" : "après le semis");
            ASSERT_TRUE(m.ComboBoxM1.Pick(10));
            EXPECT_EQ(m.LabelM1.Caption(), MonthAbbreviations(language)[10]);
            EXPECT_EQ(m.Shape1Cycle.Left, x0);
            EXPECT_FALSE(m.Shape2Cycle.Visible);
            EXPECT_EQ(m.ShapeCN.Left, m.Shape1Cycle.Left + m.Shape1Cycle.Width - 1);
            test::ExpectUsableLayout(m.TabGrowingPeriod, "calendar sheet");
            m.CancelButton.Click();
        });
    }
    Language = 0;
}

// The mode sheet: the temperature file and its period, or the default day that stands in for it, whose
// maximum rises until the day gives growing degrees; the raised defaults are kept when the editor closes.
TEST_F(CropEditorCycle, TheModeSheetShowsTheTemperatureFileAndTheDefaultDay) {
    WriteDefaultCrop();
    folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
    test::UseCropFile("Crop.CRO");
    Crop.Tbase = 10.0;
    Crop.Tupper = 30.0;
    ProgramSettings.DefaultTmin = 5.0;
    ProgramSettings.DefaultTmax = 8.0;
    test::EditCrop(
        user, *CropNewMenu,
        [&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.GDDLabel1);
            EXPECT_GT(m.Work.TmaxDefault, 8.0) << "raised until the day gives growing degrees";
            EXPECT_EQ(m.TmaxGSlabel1.Caption(),
                      " Tmax: " + rt::Trim(rt::FormatReal(m.Work.TmaxDefault, 5, 1)) + " °C ");
            EXPECT_EQ(m.TMinGSlabel1.Caption(), " Tmin: 5.0 °C ");
            EXPECT_GT(
                rt::ParseReal(m.GDDLabel1.Caption().substr(0, m.GDDLabel1.Caption().find(' '))).value_or(0),
                0);
            EXPECT_THAT(m.LabelTempFile1.Caption(), HasSubstr("No temperature file"));
            EXPECT_FALSE(m.LabelFromTempFile1.Visible);
            EXPECT_TRUE(m.GroupBoxCVgdd.Visible) << "the variation between years is on the mode sheet";
            test::ExpectUsableLayout(m.SheetMode, "mode sheet");
            const double raised = m.Work.TmaxDefault;
            m.SaveButton.Click();
            EXPECT_DOUBLE_EQ(ProgramSettings.DefaultTmax, raised);
        },
        true);
    LoadWageningen();
    folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
    test::UseCropFile("Crop.CRO");
    test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
        EXPECT_THAT(m.LabelTempFile1.Caption(), HasSubstr(TemperatureFile));
        EXPECT_TRUE(m.LabelFromTempFile1.Visible);
        EXPECT_THAT(m.LabelToTempFile1.Caption(), HasSubstr("1999"));
        m.CancelButton.Click();
    });
}

// A crop whose base and upper temperature leave no default day any growing degrees: the search gives up,
// the defaults stay as they were (in the editor and in the settings it saves) and the labels say why.
TEST_F(CropEditorCycle, DefaultTemperaturesThatCanGiveNoDegreeDaysStayAsTheyWere) {
    WriteDefaultCrop();
    folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        Language = language;
        test::UseCropFile("Crop.CRO");
        Crop.Tbase = 30.0;
        Crop.Tupper = 35.0;
        ProgramSettings.GDDMethod = 3;
        ProgramSettings.DefaultTmin = 5.0;
        ProgramSettings.DefaultTmax = 10.0;
        test::EditCrop(
            user, *CropNewMenu,
            [&](TCropNewMenu& m) {
                test::ShowSheetsOf(m.GDDLabel1);
                EXPECT_DOUBLE_EQ(m.Work.TminDefault, 5.0);
                EXPECT_DOUBLE_EQ(m.Work.TmaxDefault, 10.0);
                EXPECT_EQ(m.TMinGSlabel1.Caption(), " Tmin: 5.0 °C ");
                EXPECT_EQ(m.TmaxGSlabel1.Caption(), " Tmax: 10.0 °C ");
                EXPECT_EQ(m.GDDLabel1.Caption(), language == 0 ? "no degree-days can be reached"
                                                               : "aucun degré-jour ne peut être atteint");
                test::ExpectUsableLayout(m.SheetMode, "mode sheet");
                m.SaveButton.Click();
            },
            true);
        EXPECT_DOUBLE_EQ(ProgramSettings.DefaultTmin, 5.0);
        EXPECT_DOUBLE_EQ(ProgramSettings.DefaultTmax, 10.0);
    }
    Language = 0;
}

// The root sheet on a soil whose second horizon stops the roots: its mark beside the chart, the depth the
// roots reach, and on the ET sheet the extraction through the whole root zone and through the zone the
// soil leaves; a regrowing crop's root zone does not deepen.
TEST_F(CropEditorCycle, TheRootSheetShowsTheSoilThatRestrictsTheRoots) {
    WriteDefaultCrop();
    folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
    test::UseCropFile("Crop.CRO");
    test::EditCrop(
        user, *CropNewMenu,
        [&](TCropNewMenu& m) {
            test::ShowSheetsOf(*m.Row("EditZ3")->Edit);
            test::TypeInto(*m.Row("EditZ3")->Edit, "1.00");
            EXPECT_EQ(m.LabelZ1.Caption() + "|" + m.LabelZ4.Caption(), "0.25 m|1.00 m");
            EXPECT_FALSE(m.LabelZrLimited.Visible);
            EXPECT_FALSE(m.ShapeSL1.Visible || m.ShapeSL2.Visible);
            EXPECT_TRUE(m.ShapeZmax.Visible);
            EXPECT_TRUE(m.BevelZmax.Visible && m.ShapeZ2.Visible && m.ShapeZ3.Visible);
            EXPECT_TRUE(m.LabelCalendarZr.Enabled);
            EXPECT_TRUE(m.LabelCalendarZrDot.Enabled);
            EXPECT_EQ(m.ShapeZ3.Left, m.ShapeZmax.Left + m.ShapeZmax.Width - 1) << "at the end of the bar";
            EXPECT_FALSE(m.PanelCtZr.Visible || m.PanelCtZrbis.Visible);
            EXPECT_TRUE(m.CheckBoxProcent.Checked()) << "the distribution is kept from the start";
            EXPECT_FALSE(m.ImageExtraction.Picture.Ops.empty());
            test::ShowSheetsOf(m.SmaxButton);
            EXPECT_FALSE(m.PanelSLrestrictedTris.Visible);
            ASSERT_TRUE(m.SmaxButton.Click());
            EXPECT_TRUE(m.SmaxPanel.Visible);
            EXPECT_FALSE(m.SmaxPanelAdj.Visible) << "nothing to adjust without a limit";
            EXPECT_EQ(m.LabelStopbis.Caption(), "top quarter: 0.0480 m3/m3.day");
            EXPECT_EQ(m.LabelMulch.Caption(), "Mulch cover in the season: 0 %");
            ASSERT_TRUE(m.AgeingButton.Click());
            EXPECT_TRUE(m.AgeingPanel.Visible);
            EXPECT_EQ(m.LabelKcDeclinebis.Caption(),
                      "KcTr,x: " + rt::Trim(m.Row("EditKcTop")->Edit->Text()) + ", less " +
                          rt::Trim(m.Row("EditKcDecline")->Edit->Text()) + " %/day");
            ASSERT_TRUE(m.CloseButton.Click());
            EXPECT_FALSE(m.AgeingPanel.Visible);
            m.CancelButton.Click();
        },
        false);
    SoilProfile.HorizonCount = 2;
    SoilHorizons[0].Thickness = 0.8;
    SoilHorizons[0].Penetrability = 100;
    SoilHorizons[1].Thickness = 1.0;
    SoilHorizons[1].Penetrability = 0;
    test::EditCrop(
        user, *CropNewMenu,
        [&](TCropNewMenu& m) {
            test::ShowSheetsOf(*m.Row("EditZ3")->Edit);
            test::TypeInto(*m.Row("EditZ3")->Edit, "1.20");
            ASSERT_TRUE(m.ShapeSL2.Visible);
            EXPECT_FALSE(m.ShapeSL1.Visible);
            EXPECT_EQ(m.ShapeSL2.Top, m.ImageRoot.Top + 133) << "0.8 of a 1.2 m scale";
            EXPECT_EQ(m.ShapeSL2.Top + m.ShapeSL2.Height, m.ImageRoot.Top + m.ImageRoot.Height);
            EXPECT_TRUE(m.PanelSLrestricted.Visible);
            ASSERT_TRUE(m.LabelZrLimited.Visible);
            EXPECT_EQ(m.LabelZrLimited.Caption(), " 0.80 meter ");
            // The explanations of the root sheet, one at a time, quoting the values as they stand.
            ASSERT_TRUE(m.ButtonRootzoneExpansion.Visible && m.ZminButton.Enabled);
            ASSERT_TRUE(m.ZminButton.Click());
            EXPECT_TRUE(m.ZminPanel.Visible);
            ASSERT_TRUE(m.ShapeRootButton.Click());
            EXPECT_TRUE(m.ShapePanel.Visible && !m.ZminPanel.Visible);
            EXPECT_EQ(m.LabelZrNbis.Caption(), "shape factor: " + rt::Trim(m.Row("EditZrN")->Edit->Text()));
            ASSERT_TRUE(m.ButtonRootzoneExpansion.Click());
            EXPECT_TRUE(m.PanelExpansion.Visible && !m.ShapePanel.Visible);
            EXPECT_EQ(m.LabelDZmax.Caption(), "to the maximum depth 1.20 m");
            test::ExpectUsableLayout(m.TabSheetRoot, "root sheet, expansion");
            ASSERT_TRUE(m.CloseRZEButton.Click());
            EXPECT_FALSE(m.PanelExpansion.Visible);
            test::ExpectUsableLayout(m.TabSheetRoot, "root sheet");
            // The ET sheet marks the limit at two thirds of a reference root zone down to Zmax.
            test::ShowSheetsOf(m.SmaxButton);
            ASSERT_TRUE(m.PanelSLrestrictedTris.Visible);
            EXPECT_EQ(m.LabelZrLimitedBis.Caption(), " 0.80 m");
            const int limit =
                m.ImageRefZmax.Top + static_cast<int>(rt::Round(m.ImageRefZmax.Height * 0.8 / 1.2));
            EXPECT_EQ(m.ShapeZrLim.Top, limit);
            EXPECT_EQ(m.ShapeZrLimBis.Top + m.ShapeZrLimBis.Height, limit);
            EXPECT_NEAR(m.LabelZrLimitedBis.Top + m.LabelZrLimitedBis.Height / 2.0, limit, 1);
            EXPECT_FALSE(m.SmaxPanel.Visible || m.SmaxPanelAdj.Visible) << "closed until asked for";
            ASSERT_TRUE(m.SmaxButton.Click());
            ASSERT_TRUE(m.SmaxPanel.Visible && m.SmaxPanelAdj.Visible);
            EXPECT_FALSE(m.ImageExtLim.Picture.Ops.empty());
            // 0.048 and 0.012 at the quarters: 0.054 at the top, 0.006 at the bottom of the root zone;
            // over 0.8 of 1.2 m the bottom rises to 0.036, the quarters to 0.05175 and 0.03825.
            for (auto [label, expected] :
                 {std::pair{&m.LabelSxTopQAdj, 0.05175}, {&m.LabelSxBotQAdj, 0.03825}}) {
                const std::string text = label->Caption();
                ASSERT_EQ(text.substr(0, 3), " 0.") << text;
                EXPECT_EQ(text.substr(text.size() - 10), " m3/m3.day");
                EXPECT_NEAR(rt::ParseReal(text.substr(1, 6)).value_or(-1), expected, 0.00006) << text;
            }
            test::ExpectUsableLayout(m.ETSheet, "ET sheet");
            ASSERT_TRUE(m.BitBtnAdjPaternON.Click());
            EXPECT_TRUE(m.PanelAdjPattern.Visible && !m.ImageExtLim.Visible);
            test::ExpectUsableLayout(m.ETSheet, "ET sheet, adjusted pattern");
            ASSERT_TRUE(m.BitBtnAdjPaternOFF.Click());
            EXPECT_TRUE(!m.PanelAdjPattern.Visible && m.ImageExtLim.Visible);
            ASSERT_TRUE(m.CloseSmax.Click());
            EXPECT_FALSE(m.SmaxPanel.Visible || m.SmaxPanelAdj.Visible);
            test::ShowSheetsOf(m.RadioRegrowth);
            ASSERT_TRUE(m.RadioRegrowth.Click());
            EXPECT_TRUE(m.PanelCtZr.Visible) << "roots at their maximum depth from the start";
            EXPECT_FALSE(m.ButtonRootzoneExpansion.Visible);
            EXPECT_FALSE(m.BevelZmax.Visible || m.ShapeZ2.Visible || m.ShapeZ3.Visible);
            EXPECT_FALSE(m.LabelCalendarZr.Enabled) << "the calendar's row of maximum rooting greyed";
            EXPECT_FALSE(m.LabelCalendarZrDot.Enabled) << "with its dots";
            EXPECT_TRUE(m.LabelCalendarZrDot.Visible);
            EXPECT_TRUE(m.PanelCtZrbis.Visible && !m.ZmaxDateLabel.Visible)
                << "nor a date of maximum rooting";
            test::ExpectUsableLayout(m.TabGrowingPeriod, "calendar sheet, constant rooting depth");
            EXPECT_FALSE(m.ZminButton.Enabled || m.ShapeRootButton.Enabled);
            EXPECT_FALSE(m.Row("EditTZmax")->Edit->Visible);
            EXPECT_FALSE(m.ShapeZmax.Visible);
            m.CancelButton.Click();
        },
        false);
}

// Root extraction typed beyond what a straight line through the root zone allows is rebuilt (and the
// distribution no longer kept); the mean deepening rate has its spin.
TEST_F(CropEditorCycle, RootExtractionAndDeepeningRateFields) {
    WriteDefaultCrop();
    folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
    test::UseCropFile("Crop.CRO");
    test::EditCrop(
        user, *CropNewMenu,
        [&](TCropNewMenu& m) {
            const rep_Crop& c = m.Work.c;
            test::ShowSheetsOf(*m.Row("EditStop")->Edit);
            test::TypeInto(*m.Row("EditStop")->Edit, "0.0400");
            test::TypeInto(*m.Row("EditSbottom")->Edit, "0.0100");
            EXPECT_NEAR(c.ExtractionBottomQuarter, 0.01, 1e-9) << "the usual 4 to 1 stays as typed";
            ASSERT_TRUE(m.CheckBoxProcent.Checked());
            m.CheckBoxProcent.SetChecked(false);
            test::TypeInto(*m.Row("EditSbottom")->Edit, "0.0010");
            EXPECT_GT(c.ExtractionBottomQuarter, 0.001) << "rebuilt: the line reached below zero";
            EXPECT_GE(c.ExtractionTopQuarter, 0.001);
            EXPECT_LE(c.ExtractionTopQuarter, 0.06);
            EXPECT_EQ(rt::Trim(m.Row("EditSbottom")->Edit->Text()),
                      rt::Trim(rt::FormatReal(c.ExtractionBottomQuarter, 8, 4)));
            EXPECT_FALSE(m.CheckBoxProcent.Checked());

            TCropNewMenu::FieldRow& rate = *m.Row("EditZrate");
            ASSERT_NE(rate.Spin, nullptr);
            test::ShowSheetsOf(*rate.Spin);
            test::TypeInto(*rate.Edit, "2.0");
            const int days = c.DaysToMaxRootDepth;
            ASSERT_TRUE(rate.Spin->ClickUp());
            EXPECT_EQ(rt::Trim(rate.Edit->Text()), "2.1");
            EXPECT_LT(c.DaysToMaxRootDepth, days);
            m.CancelButton.Click();
        },
        false);
}

// A typed deepening rate only says when the roots reach Zmax: one they cannot keep up, or one so slow that
// Zmax would come after maturity, becomes the rate that reaches Zmax at the shortest time or at maturity,
// without a message.
TEST_F(CropEditorCycle, ATypedDeepeningRateIsHeldToTheTimeTheRootsCanTake) {
    WriteDefaultCrop();
    folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
    test::UseCropFile("Crop.CRO");
    test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
        const rep_Crop& c = m.Work.c;
        TCropNewMenu::FieldRow& rate = *m.Row("EditZrate");
        TCropNewMenu::FieldRow& tzmax = *m.Row("EditTZmax");
        test::ShowSheetsOf(*rate.Edit);
        const int shortest = static_cast<int>(rt::Round(tzmax.Spec->Min(m.Work)));
        ASSERT_GT(shortest, 0);
        ASSERT_LT(shortest, c.DaysToMaturity);
        struct Case {
            const char* Typed;
            int Days;
        };
        for (const Case& k : {Case{"9.0", shortest}, Case{"0.05", c.DaysToMaturity},
                              Case{"0", c.DaysToMaturity}, Case{"-3", c.DaysToMaturity}}) {
            SCOPED_TRACE(k.Typed);
            test::TypeInto(*rate.Edit, k.Typed);
            EXPECT_EQ(c.DaysToMaxRootDepth, k.Days);
            EXPECT_EQ(rt::Trim(tzmax.Edit->Text()), std::to_string(k.Days));
            // The rate shown is the one that takes that time.
            const double D = c.Zmax - ProgramSettings.RootStartDepthPercent * c.Zmin / 100.0;
            const double shown = D * 100.0 / (k.Days - rt::Round(c.DaysToEmergence / 2.0));
            EXPECT_EQ(rt::Trim(rate.Edit->Text()), rt::Trim(rt::FormatReal(shown, 8, 1)));
        }
        // A rate within the time is kept as typed.
        test::TypeInto(*rate.Edit, "1.0");
        EXPECT_EQ(rt::Trim(rate.Edit->Text()), "1.0");
        EXPECT_GT(c.DaysToMaxRootDepth, shortest);
        EXPECT_LT(c.DaysToMaxRootDepth, c.DaysToMaturity);
        m.CancelButton.Click();
    });
}

// The program settings open on the page of the sheet in front: the water stress acting on the harvest
// index opens the harvest index's settings.
TEST_F(CropEditorCycle, TheProgramSettingsOpenOnThePageOfTheSheetInFront) {
    WriteDefaultCrop();
    folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
    test::UseCropFile("Crop.CRO");
    std::string tab;
    test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
        struct Case {
            ui::TabSheet* Sheet;
            ui::TabSheet* Inner;
            const char* Tab;
        };
        for (const Case& k :
             {Case{&m.HISheet, nullptr, "HI"}, Case{&m.DevelopmentSheet, &m.TabSheetFlower, "HI"},
              Case{&m.TabSheetStress, nullptr, "ST"}, Case{&m.ETSheet, nullptr, "TP"},
              Case{&m.SheetMode, nullptr, "EV"}}) {
            SCOPED_TRACE(k.Tab);
            ASSERT_TRUE(m.CropPages.SelectTab(k.Sheet->PageIndex()));
            if (k.Inner) {
                ASSERT_TRUE(m.DevPageControl.SelectTab(k.Inner->PageIndex()));
            }
            tab.clear();
            std::string zmin;
            user.OnModal("CropSettings", [&](ui::Form& f) {
                auto& s = static_cast<TCropSettings&>(f);
                tab = s.EditTab.Text();
                zmin = s.LabelZmin2.Caption();
                ASSERT_TRUE(s.CancelButton.Click());
            });
            ASSERT_TRUE(m.SettingsButton.Click());
            EXPECT_EQ(tab, k.Tab);
            EXPECT_EQ(zmin, "0.30 m") << "as the project's update window shows it";
        }
        m.CancelButton.Click();
    });
}

} // namespace

namespace {

// The canopy cover at regrowth is a point of the canopy curve at a whole day: a value typed or spun
// between two points moves to the next one in the direction of the change, never back to the old one.
TEST_F(CropEditorCycle, TheCoverAtRegrowthMovesAlongItsCurve) {
    WriteDefaultCrop();
    folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
    test::UseCropFile("Crop.CRO");
    for (bool limited : {false, true}) {
        SCOPED_TRACE(limited ? "limited set" : "full set");
        test::EditCrop(
            user, *CropNewMenu,
            [&](TCropNewMenu& m) {
                test::ShowSheetsOf(m.RadioRegrowth);
                ASSERT_TRUE(m.RadioRegrowth.Click());
                const rep_Crop& c = m.Work.c;
                EXPECT_TRUE(m.SpinButtonCCo.Visible);
                EXPECT_FALSE(m.StartCanopySizeComboBox.Visible);
                auto cover = [&] { return 100.0 * c.RegrowthCCo; };
                auto onCurve = [&](double percent) {
                    for (int d = 0; d <= c.DaysToCCx; ++d)
                        if (rt::Round(100 * percent) ==
                            rt::Round(10000 * CanopyGrowthCurve(d, c.CCo, c.CGC, c.CCx)))
                            return true;
                    return false;
                };
                const double P = cover();
                ASSERT_TRUE(onCurve(P));
                ASSERT_GE(c.DaysSeedlingToRegrowthCC, 1);
                const double next =
                    100.0 * CanopyGrowthCurve(c.DaysSeedlingToRegrowthCC + 1, c.CCo, c.CGC, c.CCx);
                test::TypeInto(m.EditCCo, rt::FormatReal(P + 0.25 * (next - P), 8, 2));
                EXPECT_GT(cover(), P) << "not back to the old point";
                EXPECT_LE(rt::Round(100 * cover()), rt::Round(100 * next));
                EXPECT_TRUE(onCurve(cover()));
                const double up = cover();
                test::ShowSheetsOf(m.SpinButtonCCo);
                ASSERT_TRUE(m.SpinButtonCCo.ClickDown());
                EXPECT_LT(cover(), up);
                EXPECT_TRUE(onCurve(cover()));
                ASSERT_TRUE(m.SpinButtonCCo.ClickUp());
                EXPECT_NEAR(cover(), up, 0.005);
                EXPECT_EQ(rt::Trim(m.EditCCo.Text()), rt::Trim(rt::FormatReal(cover(), 8, 2)));
                // The plant size is the same point seen per plant: a size between two points moves on
                // too, down as well as up.
                for (int direction : {1, -1}) {
                    const double at = cover();
                    const int d = c.DaysSeedlingToRegrowthCC;
                    const double other = 100.0 * CanopyGrowthCurve(d + direction, c.CCo, c.CGC, c.CCx);
                    const double between = at + 0.25 * (other - at);
                    test::ShowSheetsOf(m.EditCoverTransplant);
                    test::TypeInto(m.EditCoverTransplant,
                                   rt::FormatReal(1e6 * between / c.PlantsPerHa, 10, 2));
                    EXPECT_EQ(rt::Round(100 * cover()), rt::Round(100 * other)) << direction;
                    EXPECT_EQ(c.DaysSeedlingToRegrowthCC, d + direction);
                    EXPECT_EQ(rt::Trim(m.EditCoverTransplant.Text()),
                              rt::Trim(rt::FormatReal(c.RegrowthPlantCover, 10, 2)));
                }
                m.CancelButton.Click();
            },
            limited);
    }
}

// The initial canopy cover of a sown crop is stepped within 0.1 .. 10 %, as it is typed; a step past an end
// is told so.
TEST_F(CropEditorCycle, TheInitialCanopyCoverSpinStaysInItsRange) {
    WriteDefaultCrop();
    folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
    test::UseCropFile("Crop.CRO");
    test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
        test::ShowSheetsOf(m.EditCCo);
        struct Case {
            const char* Typed;
            int Delta;
            double Expected;
            const char* Told = nullptr;
        };
        for (const Case& k : {Case{"0.15", -1, 0.15, "smaller than Minimum"}, Case{"0.20", -1, 0.10},
                              Case{"9.95", 1, 9.95, "larger than Maximum"}, Case{"9.90", 1, 10.0}}) {
            SCOPED_TRACE(k.Typed);
            test::TypeInto(m.EditCCo, k.Typed);
            test::ShowSheetsOf(m.SpinButtonCCo);
            if (k.Told) user.ExpectMessage(testing::HasSubstr(k.Told));
            if (k.Delta > 0)
                m.SpinButtonCCo.ClickUp();
            else
                m.SpinButtonCCo.ClickDown();
            EXPECT_NEAR(m.Work.CCoPercent, k.Expected, 1e-4);
            EXPECT_GE(m.Work.c.PlantsPerHa * m.Work.c.SeedlingCover / 1e6, 0.0999);
        }
        m.CancelButton.Click();
    });
}

// The CGC per degree-day typed through its spin shows each value it sets.
TEST_F(CropEditorCycle, TheCGCPerDegreeDaySpinShowsTheValueItSets) {
    LoadDegreeDayCrop(DateToDayNumber(1, 5, 1901));
    test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
        test::ShowSheetsOf(m.ButtonArrowUP);
        ASSERT_TRUE(m.ButtonArrowUP.Click());
        test::ShowSheetsOf(m.SpinButtonGDDCGC);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(m.SpinButtonGDDCGC.ClickUp());
            EXPECT_EQ(rt::Trim(m.EditGDDCGC.Text()),
                      rt::Trim(rt::FormatReal(100 * m.Work.c.CGCPerGDD, 7, 3)));
        }
        EXPECT_NEAR(m.Work.c.CGCPerGDD, 0.0177, 1e-9) << "0.017352 to 0.0175, 0.0176, 0.0177";
        m.CancelButton.Click();
    });
}

} // namespace

namespace {

// The stage captions count from the first day of the cycle as the planting method has it, and a root or
// tuber crop forms its yield where a grain crop flowers; the mode over the lengths.
TEST_F(CropEditorCycle, StageCaptionsFollowThePlantingMethodAndTheCropKind) {
    WriteDefaultCrop();
    folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
    test::UseCropFile("Crop.CRO");
    struct Case {
        int Language;
        int Method;
        int Kind;
        const char *L12, *Flowering;
    };
    const Case cases[] = {
        {0, PlantingSown, CropKindFruitGrain, "From sowing to maximum canopy cover",
         "Days from sowing to flowering"},
        {0, PlantingTransplanted, CropKindRootTuber, "From transplanting to maximum canopy cover",
         "Days from transplanting to start of yield formation"},
        {0, PlantingRegrowth, CropKindFruitGrain, "From regrowth to maximum canopy cover",
         "Days from regrowth to flowering"},
        {1, PlantingTransplanted, CropKindRootTuber, "Du repiquage à la couverture maximale",
         "Jours du repiquage au début de la formation du rendement"},
        {1, PlantingRegrowth, CropKindFruitGrain, "De la repousse à la couverture maximale",
         "Jours de la repousse à la floraison"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.L12);
        Language = k.Language;
        Crop.CropKind = k.Kind;
        // Sowing to transplanting asks for the size of the transplants.
        if (k.Method == PlantingTransplanted)
            user.OnModal("FormSize", [](ui::Form& f) { ASSERT_TRUE(f.FindControl("CloseButton")->Click()); });
        test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
            ui::RadioButton& method = k.Method == PlantingSown           ? m.RadioSown
                                      : k.Method == PlantingTransplanted ? m.RadioTransplanted
                                                                         : m.RadioRegrowth;
            if (!method.Checked()) {
                test::ShowSheetsOf(method);
                ASSERT_TRUE(method.Click());
            }
            EXPECT_EQ(m.LabelL12.Caption(), k.L12);
            EXPECT_EQ(m.Row("EditFlowering")->Label->Caption(), k.Flowering);
            EXPECT_THAT(m.LabelL1234.Caption(),
                        testing::Not(HasSubstr(k.Method == PlantingSown ? "repiquage" : "sowing")));
            if (k.Method == PlantingTransplanted) {
                EXPECT_EQ(m.LabelDateEmergence.Caption(),
                          k.Language == 0 ? "to recovered transplant " : "au reprise ");
            }
            // The calendar's rows read on from what day 1 is.
            static const char* const ini[2][3] = {
                {"after sowing:", "after transplanting:", "after regrowth:"},
                {"après semis:", "après repiquage:", "après reprise"}};
            EXPECT_EQ(m.LabelIniCrop.Caption(), ini[k.Language][k.Method]);
            // The seedling's cover is named by what is planted.
            static const char* const seedling[2][3] = {
                {"Soil surface covered by a seedling:", "Soil surface covered by a transplanted seedling:",
                 "Soil surface covered by a seedling/transplant:"},
                {"Surface au sol du semis:", "Surface au sol de la plante repiquée:",
                 "Surface au sol semis/plante repiqué:"}};
            EXPECT_EQ(m.LabelCoverSeedling.Caption(), seedling[k.Language][k.Method]);
            // The stage bars count from the same day.
            static const char* const from[2][3] = {
                {"From day 1 after sowing to:", "From day 1 after transplanting to:",
                 "From day 1 of regrowth to:"},
                {"Du 1er jour après semis jusqu'à:", "Du 1er jour après repiquage à:",
                 "Du 1er jour de la repousse à:"}};
            EXPECT_EQ(m.Label1From.Caption(), from[k.Language][k.Method]);
            EXPECT_EQ(m.Label2From.Caption(), m.Label1From.Caption()) << "over the flowering sheet's copy";
            EXPECT_EQ(m.Label3From.Caption(), m.Label1From.Caption());
            EXPECT_EQ(m.Label3From.Visible, k.Method != PlantingRegrowth) << "the regrowth panel says it";
            EXPECT_EQ(m.PanelModeTime.Caption(), k.Language == 0 ? "Calender days" : "Jours calendaires");
            EXPECT_EQ(m.LabelUnitCDbis.Caption(), k.Language == 0 ? "days" : "jours");
            m.CancelButton.Click();
        });
    }
    Language = 0;
}

// The canopy chart is shown again on the root, initial-canopy and flowering sheets with the days to
// maturity at the end of each time axis; the flowering sheet's copy marks flowering on its own scale: a
// bar for a grain crop, a dot for a root crop, nothing for a leafy crop.
TEST_F(CropEditorCycle, CanopyCopiesAndFloweringBars) {
    WriteDefaultCrop();
    folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
    test::UseCropFile("Crop.CRO");
    for (int kind : {CropKindFruitGrain, CropKindRootTuber, CropKindLeafy}) {
        SCOPED_TRACE(kind);
        Crop.CropKind = kind;
        test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.EditL1234);
            test::TypeInto(m.EditL1234, "120");
            const rep_Crop& c = m.Work.c;
            ASSERT_EQ(c.DaysToMaturity, 120);
            for (ui::Label* days : {&m.CClabel, &m.CClabelCopy, &m.FloLabel, &m.SSLabel})
                EXPECT_EQ(days->Caption(), "120") << days->Name;
            for (ui::Image* copy : {&m.ChartCCZ, &m.ChartRootSt, &m.ChartCCcopy, &m.ChartCCoStages})
                EXPECT_FALSE(copy->Picture.Ops.empty()) << copy->Name;
            const bool bars = kind != CropKindLeafy;
            EXPECT_EQ(m.ChartFlowering.Visible, bars);
            EXPECT_EQ(m.ShapeFlDuration.Visible, bars);
            if (!bars) return;
            const int W = m.ChartFlowering.Width, left = m.ChartFlowering.Left;
            const int x0 = left + static_cast<int>(rt::Round(c.DaysToFloweringStart * W / 120.0));
            EXPECT_EQ(m.ShapeStartFlowering.Left, x0);
            EXPECT_EQ(m.ShapeFlowerTuber.Left + m.ShapeFlowerTuber.Width - 1, x0);
            if (kind == CropKindFruitGrain) {
                EXPECT_EQ(m.ShapeFlDuration.ShapeType, ui::stRectangle);
                EXPECT_EQ(m.ShapeFlDuration.Left, x0);
                EXPECT_EQ(m.ShapeFlDuration.Width,
                          static_cast<int>(rt::Round(c.FloweringDays * W / 120.0)) + 1);
            } else {
                EXPECT_EQ(m.ShapeFlDuration.ShapeType, ui::stCircle);
                EXPECT_EQ(m.ShapeFlDuration.Left + m.ShapeFlDuration.Width / 2, x0);
            }
            EXPECT_LE(m.ShapeYF.Left + m.ShapeYF.Width, left + W) << "the build-up ends on the scale";
            test::ExpectUsableLayout(m.TabSheetFlower, "flowering sheet");
            m.CancelButton.Click();
        });
    }
}

// The smaller charts' time axes are laid out for their own width: a year-long cycle once printed
// "320360" on the root sheet's axis, a scaled copy of the canopy sheet's.
TEST_F(CropEditorCycle, EveryCanopyCopyHasATimeAxisOfItsOwnWidth) {
    WriteDefaultCrop();
    folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
    test::UseCropFile("Crop.CRO");
    Crop.CropKind = CropKindFruitGrain;
    for (const char* days : {"361", "125"}) {
        SCOPED_TRACE(days);
        test::EditCrop(user, *CropNewMenu, [&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.EditL1234);
            EXPECT_TRUE(test::TypeInto(m.EditL1234, days));
            ASSERT_EQ(rt::IntToStr(m.Work.c.DaysToMaturity), days);
            for (ui::Image* axis : {&m.ImageCCAxis, &m.ChartRootSt, &m.ChartCCoStages, &m.ChartFlowStages}) {
                EXPECT_EQ(test::TimeAxisFault(*axis), "");
                const auto values = test::TextsOf(*axis);
                ASSERT_FALSE(values.empty());
                EXPECT_LT(std::stoi(values.back()), m.Work.c.DaysToMaturity) << axis->Name;
            }
            m.CancelButton.Click();
        });
    }
}

} // namespace
