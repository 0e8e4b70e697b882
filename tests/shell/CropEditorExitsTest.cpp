// The crop editors' ways out as the user meets them from the main window: a save the environment refuses
// leaves the crop file's bytes and the session as they were, whichever exit follows; a field whose value
// the crop cannot hold is given back, so every exit still leaves; a day typed under a calendar that
// generates the onset is the user's, and the calendar is dropped as the main window drops it. A new crop
// is taken in its creation dialog as a crop chosen, on the day given there, or refused there whole.
#include "core/CalendarReader.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "crop_annual/windows/CreateCrop.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SaveAsDialog.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "shell/Main.h"
#include "shell/Select.h"
#include "support/ConfirmAnswer.h"
#include "support/DataFiles.h"
#include "support/Dates.h"
#include "support/FieldInput.h"
#include "support/FileSelection.h"
#include "support/LoaderReference.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"
#include "support/TypicalYear.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

using testing::HasSubstr;

namespace {

class CropEditorExits : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    TMainMenu* m = nullptr;

    void SetUp() override {
        folder.CopyResource("DATA");
        CreateMainForms();
        m = MainMenu;
        LoadInitialSettings();
        user.Show(*m);
    }
    void TearDown() override { Language = 0; }

    void Choose(ui::Button& kind, const std::string& name) {
        test::PickInSelectMenu(user, name);
        ASSERT_TRUE(kind.Click());
        ASSERT_TRUE(m->SelectButton.Click());
    }

    // The crop editor opened from the side panel, `script` working in it.
    void EditCrop(const std::function<void(TCropNewMenu&)>& script) {
        user.OnModal("CropNewMenu", [script](ui::Form& f) { script(static_cast<TCropNewMenu&>(f)); });
        ASSERT_TRUE(m->CropButton.Click());
        ASSERT_TRUE(m->CharacteristicsButton.Click());
    }

    static void PickFirstDay(TCropNewMenu& e, int day, int month, int year) {
        test::ShowSheetsOf(e.ComboMonth);
        if (e.EditYear.Visible) {
            test::TypeOver(e.EditYear, std::to_string(year));
            ASSERT_TRUE(e.EditYear.Leave());
        }
        ASSERT_TRUE(e.ComboMonth.Pick(month - 1));
        ASSERT_TRUE(e.ComboDay.Pick(day - 1));
    }
};

enum class Keep { MainMenuYes, SaveAsNew };
enum class Leave { Cancel, CloseBox };

// Generic.CRO on Wageningen, its first day moved to 1 November 1999 and CCx typed 70: the crop would
// mature past the climate's last day and is refused on every way of keeping it. The user then leaves by
// Cancel or by the close box: the crop file holds the bytes it held (CCx 0.80), no other file is left
// beside it, and the session is the one before the editor opened, as the loader gives it.
TEST_F(CropEditorExits, ARefusedSaveLeavesTheCropFileAndTheSessionAsTheyWere) {
    const struct {
        const char* Name;
        Keep How;
        Leave Out;
    } cases[] = {
        {"Main Menu -> Yes, Cancel", Keep::MainMenuYes, Leave::Cancel},
        {"Main Menu -> Yes, close box", Keep::MainMenuYes, Leave::CloseBox},
        {"Save as a new file, Cancel", Keep::SaveAsNew, Leave::Cancel},
        {"Save as a new file, close box", Keep::SaveAsNew, Leave::CloseBox},
    };
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "Generic.CRO");
    const std::string generic = folder.Read("DATA/Generic.CRO");
    ASSERT_EQ(Crop.CCx, 0.80);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        const SharedStateSnapshot before;
        EditCrop([&](TCropNewMenu& e) {
            PickFirstDay(e, 1, 11, 1999);
            ASSERT_TRUE(test::TypeInto(e.EditCCx, "70"));
            user.ExpectMessage(HasSubstr("31 December 1999"));
            if (k.How == Keep::MainMenuYes) {
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                e.SaveButton.Click();
            } else {
                user.OnModal("CopyMenu", [&](ui::Form& f) {
                    auto& c = static_cast<TCopyMenu&>(f);
                    test::TypeOver(c.EditNewName, "Fresh");
                    c.CopyButton.Click();
                });
                e.SaveAsButton.Click();
            }
            ASSERT_TRUE(e.Showing()) << "the window stays open with the edits";
            EXPECT_EQ(rt::Trim(e.EditCCx.Text()), "70");
            if (k.Out == Leave::Cancel) {
                ASSERT_TRUE(e.CancelButton.Click());
            } else {
                test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
                ASSERT_TRUE(e.CloseByUser());
            }
        });
        EXPECT_EQ(folder.Read("DATA/Generic.CRO"), generic);
        EXPECT_FALSE(rt::FileExists(DataPath + "Fresh.CRO"));
        for (const char* aside : {".new~", ".old~"}) {
            EXPECT_FALSE(rt::FileExists(DataPath + "Generic.CRO" + aside));
            EXPECT_FALSE(rt::FileExists(DataPath + "Fresh.CRO" + aside));
        }
        EXPECT_EQ(CropFile, "Generic.CRO");
        EXPECT_EQ(Crop.CCx, 0.80);
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
        EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
    }
}

// Generic.CRO on Wageningen in degree-days, sown on 13 January 1993: cold days add no degree-day, so days to
// maximum rooting at the field's minimum come back as fewer days once timed from their degree-days. Typed
// below the minimum, the value is refused with a word and the field gives back the time the crop holds,
// which it takes; the user then leaves by Cancel at once, or by the close box or Main Menu after at most
// the field's message.
TEST_F(CropEditorExits, ARootingTimeTheDegreeDaysCannotHoldIsGivenBackAndEveryExitLeaves) {
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "Generic.CRO");
    const std::string generic = folder.Read("DATA/Generic.CRO");
    for (const Leave out : {Leave::Cancel, Leave::CloseBox}) {
        for (const bool byMainMenu : {false, true}) {
            if (byMainMenu && out == Leave::CloseBox) continue;
            SCOPED_TRACE(byMainMenu ? "Main Menu" : out == Leave::Cancel ? "Cancel" : "close box");
            const SharedStateSnapshot before;
            EditCrop([&](TCropNewMenu& e) {
                test::ShowSheetsOf(e.RadioGDDays);
                ASSERT_TRUE(e.RadioGDDays.Click());
                PickFirstDay(e, 13, 1, 1993);
                ASSERT_FALSE(e.Work.c.CalendarDaysMode);
                ui::Edit& field = *e.Row("EditTZmax")->Edit;
                test::ShowSheetsOf(field);
                const int held = e.Work.c.DaysToMaxRootDepth;
                user.ExpectMessage(HasSubstr("Minimum"));
                test::TypeInto(field, "10");
                EXPECT_EQ(e.Work.c.DaysToMaxRootDepth, held) << "the time is given back";
                EXPECT_EQ(test::ShownInt(field), held);
                // The field takes what it shows: leaving it again says nothing.
                user.ForgetMessages();
                ASSERT_TRUE(test::TypeInto(field, rt::Trim(field.Text())));
                EXPECT_TRUE(user.Messages().empty());
                // Typed again and left by an exit: Cancel gives the typing back and leaves at once; the
                // message of the field may take the first press of another exit, never more.
                test::TypeOver(field, "10");
                if (out == Leave::Cancel && !byMainMenu) {
                    EXPECT_TRUE(e.CancelButton.Click());
                } else {
                    user.ExpectMessage(HasSubstr("Minimum"));
                    test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
                    const auto press = [&] { return byMainMenu ? e.SaveButton.Click() : e.CloseByUser(); };
                    if (!press()) press();
                }
                EXPECT_FALSE(e.Showing()) << "the editor is left";
                if (e.Showing()) e.CancelButton.Click();
            });
            EXPECT_EQ(folder.Read("DATA/Generic.CRO"), generic);
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
        }
    }
}

// A calendar whose rain window opens on 1 November puts Generic.CRO's first day on its onset late in the
// year. The user picks 12 March in the crop editor: the day is the user's, as a day typed in the main window
// is, and the window says that the calendar is dropped (in either language). Cancel keeps the calendar and
// the day; Main Menu takes the day without the calendar, as the loader takes the same files.
TEST_F(CropEditorExits, ADayPickedUnderAnOnsetCalendarIsTakenAndDropsTheCalendar) {
    folder.Write("DATA/Rains.CAL", test::GeneratedCalendarText("40 mm from 1 November", 305, 90, 1, "40"));
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "Generic.CRO");
    if (!m->RadioCalFile.CanUserAct()) ASSERT_TRUE(m->CallendarButton.Click());
    if (!m->RadioCalFile.Checked()) ASSERT_TRUE(m->RadioCalFile.Click());
    test::PickInSelectMenu(user, "Rains.CAL");
    ASSERT_TRUE(m->SelectButton.Click());
    ASSERT_EQ(CalendarFile, "Rains.CAL");
    int d = 0, month = 0, year = 0;
    DayNumberToDate(Crop.FirstCropDay, d, month, year);
    ASSERT_GE(month, 11) << "the onset in the window";
    const int onset = Crop.FirstCropDay;
    for (const int language : {0, 1}) {
        Language = language;
        const SharedStateSnapshot before;
        EditCrop([&](TCropNewMenu& e) {
            test::ShowSheetsOf(e.ComboMonth);
            ASSERT_TRUE(e.PanelCalendarFile.Visible);
            ASSERT_TRUE(e.ComboMonth.Pick(2));
            ASSERT_TRUE(e.ComboDay.Pick(11));
            EXPECT_EQ(e.Work.SowingDay, DateToDayNumber(12, 3, year));
            EXPECT_EQ(e.ComboMonth.ItemIndex(), 2) << "the controls show the day picked";
            EXPECT_THAT(
                e.LabelOnsetRule.Caption(),
                HasSubstr(language == 1 ? "fichier calendrier est abandonné" : "calendar file is dropped"));
            ASSERT_TRUE(e.CancelButton.Click());
        });
        EXPECT_EQ(CalendarFile, "Rains.CAL");
        EXPECT_EQ(Crop.FirstCropDay, onset);
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
    }
    Language = 0;
    EditCrop([&](TCropNewMenu& e) {
        test::ShowSheetsOf(e.ComboMonth);
        ASSERT_TRUE(e.ComboMonth.Pick(2));
        ASSERT_TRUE(e.ComboDay.Pick(11));
        ASSERT_TRUE(e.SaveButton.Click());
        EXPECT_FALSE(e.Showing());
    });
    EXPECT_EQ(CalendarFile, NoFileName);
    EXPECT_EQ(Crop.FirstCropDay, DateToDayNumber(12, 3, year));
    EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
}

// The crop creation dialog opened from the main window's selection dialog on Wageningen (1992-1999), under
// a calendar that generates the onset.
class CropCreation : public CropEditorExits {
protected:
    void SetUp() override {
        CropEditorExits::SetUp();
        CreateCropPerennialForms();
        folder.Write("DATA/Rains.CAL", test::GeneratedCalendarText("onset after 40 mm", 60, 45, 1, "40"));
    }

    // The program started afresh in `language`, the climate and the calendar chosen.
    void StartIn(int language) {
        Language = language;
        LoadInitialSettings();
        m->RefreshMainMenu();
        Choose(m->ClimateButton, "Wageningen.CLI");
        test::PickInSelectMenu(user, "Rains.CAL");
        ASSERT_TRUE(m->CallendarButton.Click());
        ASSERT_TRUE(m->RadioCalFile.Click());
        ASSERT_TRUE(m->SelectButton.Click());
        ASSERT_EQ(CalendarFile, "Rains.CAL");
    }

    // A new crop named `name` sown on `day` `month` `year`; a meadow (`meadow`) of an annual cycle from
    // March. `then` works in the dialog once Create was clicked.
    void Create(const std::string& name, bool meadow, int day, int month, int year,
                const std::function<void(TCreateCropMenu&)>& then) {
        user.OnModal("SelectMenu",
                     [](ui::Form& f) { ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click()); });
        user.OnModal("CreateCropMenu", [=, this](ui::Form& f) {
            auto& d = static_cast<TCreateCropMenu&>(f);
            test::TypeOver(d.EditFileName, name);
            if (meadow) {
                ASSERT_TRUE(d.RadioForage.Click());
                ASSERT_TRUE(d.ComboBoxMonth.Pick(2));
            }
            test::TypeOver(d.EditYear, std::to_string(year));
            ASSERT_TRUE(d.EditYear.Leave());
            ASSERT_TRUE(d.ComboDay.Pick(day - 1));
            ASSERT_TRUE(d.ComboMonth.Pick(month - 1));
            folderBefore = envFiles();
            ASSERT_TRUE(d.CreateButton.Click());
            then(d);
            if (d.Showing()) d.ModalResult = ui::mrCancel;
        });
        ASSERT_TRUE(m->CropButton.Click());
        ASSERT_TRUE(m->SelectButton.Click());
    }

    // The names of the files in DATA, with their bytes.
    std::map<std::string, std::string> envFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path("DATA")))
            if (entry.is_regular_file())
                files[entry.path().filename().string()] = rt::ReadRawFile(entry.path().string());
        return files;
    }
    std::map<std::string, std::string> folderBefore;
};

// A new crop whose season the climate data cannot hold: a cereal sown on 1 December 1999 (maturing in
// April 2000), a meadow sown on 1 May 1999 (its season to 28 February 2000). Its creation is refused in the
// dialog, once, saying that the file is not created and why, in the user's language; the dialog stays
// open, and Cancel or the close box leaves it. No file is left in DATA, and the main window shows the
// crop, the calendar and the days the user had, as the loader gives them for the files on disk.
TEST_F(CropCreation, ANewCropThatCannotStartIsRefusedInItsDialogAndLeavesNothing) {
    const struct {
        const char* Name;
        bool Meadow;
        int Day, Month, Year;
        Leave Out;
        int Language;
        const char* NotCreated;
        const char* Why;
    } cases[] = {
        {"Late", false, 1, 12, 1999, Leave::Cancel, 0, "Late.CRO is not created", "28 April 2000"},
        {"Late", false, 1, 12, 1999, Leave::CloseBox, 1, "Late.CRO n'est pas créé", "28 Avril 2000"},
        {"Meadow", true, 1, 5, 1999, Leave::CloseBox, 0, "Meadow.CRO is not created", "28 February 2000"},
        {"Meadow", true, 1, 5, 1999, Leave::Cancel, 1, "Meadow.CRO n'est pas créé", "28 Février 2000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + (c.Out == Leave::Cancel ? ", Cancel" : ", close box") +
                     (c.Language == 1 ? ", French" : ", English"));
        StartIn(c.Language);
        if (HasFatalFailure()) return;
        const SharedStateSnapshot start;
        const std::string period = m->GrowingPeriodlabel.Caption();
        user.ForgetMessages();
        user.ExpectMessage(
            testing::AllOf(HasSubstr(c.NotCreated), HasSubstr(c.Why), HasSubstr("Wageningen.CLI")));
        Create(c.Name, c.Meadow, c.Day, c.Month, c.Year, [&](TCreateCropMenu& d) {
            ASSERT_TRUE(d.Showing()) << "a refused creation keeps its dialog open";
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), start));
            EXPECT_EQ(envFiles(), folderBefore) << "no new file, nor a copy beside it";
            if (c.Out == Leave::Cancel)
                EXPECT_TRUE(d.CancelButton.Click());
            else
                EXPECT_TRUE(d.CloseByUser());
            EXPECT_FALSE(d.Showing()) << "the dialog is left";
        });
        EXPECT_EQ(user.Messages().size(), 1u) << "the refusal is shown once";
        EXPECT_EQ(envFiles(), folderBefore);
        EXPECT_EQ(CropFile, "DEFAULT.CRO");
        EXPECT_EQ(CalendarFile, "Rains.CAL");
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), start));
        EXPECT_EQ(m->GrowingPeriodlabel.Caption(), period);
        EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
    }
}

// A new crop the climate data hold, sown by hand under the calendar (a cereal on 1 June 1995, a meadow on
// 1 May 1995), left by Cancel in its editor: the crop in use is its file on that day, the calendar
// dropped for it, and nothing is said; the state and the season are those the loader gives for the files
// on disk, and the main window shows its days.
TEST_F(CropCreation, ANewCropThatFitsIsTheLoadersCropOnItsDay) {
    const struct {
        const char* Name;
        bool Meadow;
        int Day, Month;
    } cases[] = {{"June", false, 1, 6}, {"Meadow", true, 1, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        StartIn(0);
        if (HasFatalFailure()) return;
        user.ForgetMessages();
        user.OnModal(c.Meadow ? "CropPlusMenu" : "CropNewMenu",
                     [](ui::Form& f) { ASSERT_TRUE(f.FindControl("CancelButton")->Click()); });
        Create(c.Name, c.Meadow, c.Day, c.Month, 1995, [](TCreateCropMenu& d) { EXPECT_FALSE(d.Showing()); });
        EXPECT_TRUE(user.Messages().empty());
        ASSERT_EQ(CropFile, std::string(c.Name) + ".CRO");
        EXPECT_EQ(Crop.FirstCropDay, test::Day(c.Day, c.Month, 1995));
        EXPECT_EQ(Simulation.FirstSimDay, Crop.FirstCropDay);
        EXPECT_FALSE(FileInUse(CalendarFile));
        EXPECT_EQ(rt::Trim(m->EditYear.Text()), "1995");
        EXPECT_THAT(m->GrowingPeriodlabel.Caption(), HasSubstr(rt::Trim(DayNumberToText(Crop.LastCropDay))));
        EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
        EXPECT_TRUE(test::SeasonAsTheLoaderGivesIt());
        folder.Remove(std::string("DATA/") + c.Name + ".CRO");
    }
}

} // namespace
