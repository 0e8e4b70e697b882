// The climate file window as a user meets it: the series of the climate file on their pages, another
// series chosen through the simple selection dialog, the common period, and the climate file written on
// leaving (or the climate restored on Cancel).
#include "climate/windows/ClimateFileWindow.h"
#include "ClimateTexts.h"
#include "climate/windows/ClimateForms.h"
#include "climate/windows/SeriesEditor.h"
#include "climate/windows/TempClimate.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/SelectSimple.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/DisplayList.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include "support/FieldInput.h"
#include "support/LayoutCheck.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

void Prepare(test::ProgramFolder& folder) {
    CreateShellDialogs();
    CreateClimateForms();
    Crop.FirstCropDay = DateToDayNumber(1, 5, 2000);
    Crop.LastCropDay = Crop.FirstCropDay + 119;
    ProgramSettings.GroundwaterConstant = true;
    ProgramSettings.DefaultTmin = 10.0;
    ProgramSettings.DefaultTmax = 25.5;
    folder.Write("DATA/Ghent.PLU", test::SeriesText("Rain at Ghent", 1, 1, 1, 2000, 366, "       2.5"));
    folder.Write("DATA/Other.PLU", test::SeriesText("Rain elsewhere", 2, 1, 7, 2000, 9, "      20.0"));
    folder.Write("DATA/Ghent.ETo", test::SeriesText("ETo at Ghent", 3, 1, 1, 2000, 24, "      19.0"));
    folder.Write("DATA/Late.PLU", test::SeriesText("Rain of 2005", 1, 1, 1, 2005, 30, "       4.0"));
}

// The climate of the main window, read as the program reads a chosen climate file.
void UseClimateFile(test::ProgramFolder& folder, const std::string& name, const std::string& text) {
    folder.Write("DATA/" + name, text);
    ClimFile = name;
    test::ReadClimateInUse();
}

void UseNoClimate() {
    DisplayClimMenu->SetClimateToNone();
}

// In the simple selection dialog: the row of `name`, then OK.
void PickInSelection(test::ScriptedUser& user, const std::string& name, std::string* caption = nullptr) {
    user.OnModal("SelectSimpleMenu", [name, caption](ui::Form& f) {
        auto& s = static_cast<TSelectSimpleMenu&>(f);
        if (caption) *caption = s.Caption();
        int row = -1;
        for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
            if (s.StringGrid1.Cells(0, r) == name) row = r;
        ASSERT_GT(row, 0) << name << " is not listed";
        s.StringGrid1.SelectCell(0, row);
        s.OkButton.Click();
    });
}

} // namespace

TEST(ClimateFileWindow, TheDatesOfAClimateReadInEnglishAreShownInFrench) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    UseClimateFile(folder, "Ghent.CLI",
                   test::ClimateFileText("Ghent 2000", "(None)", "Ghent.ETo", "Ghent.PLU", "MaunaLoa.CO2"));
    Language = 1;
    test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [](TDisplayClimMenu& w) {
        EXPECT_EQ(w.FromToClimLabel.Caption(), "1 Janvier 2000 - 31 Décembre 2000");
        EXPECT_EQ(w.LabelFromRain.Caption(), " 1 Janvier 2000");
        EXPECT_EQ(w.LabelToRain.Caption(), "31 Décembre 2000");
        EXPECT_EQ(w.LabelToETo.Caption(), "31 Décembre 2001");
        w.CancelButton.Click();
    });
}

TEST(ClimateFileWindow, ChoosingAnotherRainFileShowsItWithTheCommonPeriodAndMainMenuRewritesTheFile) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    // The crop starts in July, where the rain of July to September chosen below still holds it.
    Crop.FirstCropDay = DateToDayNumber(1, 7, 2000);
    UseClimateFile(folder, "Ghent.CLI",
                   test::ClimateFileText("Ghent 2000", "(None)", "Ghent.ETo", "Ghent.PLU", "MaunaLoa.CO2"));
    std::string selectCaption;
    PickInSelection(user, "Other.PLU", &selectCaption);
    test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [&user](TDisplayClimMenu& w) {
        EXPECT_EQ(w.Caption(), " Climatic data");
        EXPECT_EQ(w.RainfFileText.Caption(), "Ghent.PLU");
        EXPECT_EQ(w.FromToClimLabel.Caption(), "1 January 2000 - 31 December 2000");
        EXPECT_EQ(w.TempNameText.Caption(), "Default temperature data: Tmin = 10.0 and Tmax = 25.5 °C");
        EXPECT_FALSE(w.SettingsButton.Visible);
        test::ExpectUsableLayout(w, "climate window");
        w.PageControlClim.SelectTab(1);
        EXPECT_EQ(ClimDataKind, 1);
        EXPECT_FALSE(w.SettingsButton.Visible) << "a daily rain file has no rain settings";
        ASSERT_TRUE(w.SelectRainButton.Click());
        // Back from the dialog: the new file on its page and on the description page, the page kept.
        EXPECT_EQ(w.PageControlClim.ActivePage(), &w.TabRain);
        EXPECT_EQ(w.RainFileEditb.Text(), "Other.PLU");
        EXPECT_EQ(w.RainNameb.Text(), "Rain elsewhere");
        EXPECT_EQ(w.RainfFileText.Caption(), "Other.PLU");
        EXPECT_EQ(w.LabelTypeR.Caption(), "10-daily data");
        EXPECT_TRUE(w.CheckDailyR.Visible);
        EXPECT_TRUE(w.SettingsButton.Visible) << "10-daily rain has rain settings";
        EXPECT_EQ(w.LabelFromRain.Caption(), " 1 July 2000");
        EXPECT_EQ(w.LabelToRain.Caption(), "30 September 2000");
        EXPECT_EQ(w.FromToClimLabel.Caption(), "1 July 2000 - 30 September 2000");
        EXPECT_TRUE(w.MainMenuButton.Enabled);
        w.PageControlClim.SelectTab(0);
        test::TypeOver(w.DescriptionEdit, "Ghent, other rain");
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, {"Save changes", "to Climate File ?"});
        w.MainMenuButton.Click();
    });
    EXPECT_EQ(selectCaption, "   Select rain file");
    EXPECT_EQ(RainFile, "Other.PLU");
    EXPECT_EQ(RainRecord.SeriesKind, SeriesDecadal);
    EXPECT_EQ(ClimRecord.PeriodStartDayNumber, DateToDayNumber(1, 7, 2000));
    EXPECT_EQ(ClimRecord.PeriodEndDayNumber, DateToDayNumber(30, 9, 2000));
    EXPECT_EQ(folder.Read("DATA/Ghent.CLI"),
              test::ClimateFileText("Ghent, other rain", "(None)", "Ghent.ETo", "Other.PLU", "MaunaLoa.CO2"));
}

TEST(ClimateFileWindow, SeriesThatDoNotOverlapBlockEveryWayToStoreTheClimate) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    Language = 1;
    UseClimateFile(folder, "Ghent.CLI",
                   test::ClimateFileText("Ghent 2000", "(None)", "Ghent.ETo", "Ghent.PLU", "MaunaLoa.CO2"));
    std::string selectCaption;
    PickInSelection(user, "Late.PLU", &selectCaption);
    PickInSelection(user, "Ghent.PLU");
    test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [](TDisplayClimMenu& w) {
        EXPECT_EQ(w.Caption(), " Données climatiques");
        EXPECT_EQ(w.SelectRainButton.Caption(), "Sélectionner un autre fichier Pluie");
        w.PageControlClim.SelectTab(1);
        w.SelectRainButton.Click();
        EXPECT_NE(w.WarningLabel.Caption(), "");
        EXPECT_FALSE(w.MainMenuButton.Enabled);
        EXPECT_FALSE(w.SaveAsButton.Enabled);
        EXPECT_FALSE(w.DescriptionEdit.Enabled);
        w.SelectRainButton.Click(); // the overlap restored
        EXPECT_EQ(w.WarningLabel.Caption(), "");
        EXPECT_TRUE(w.MainMenuButton.Enabled);
        w.CancelButton.Click();
    });
    EXPECT_EQ(selectCaption, "   Sélectionner Fichier Pluie");
}

TEST(ClimateFileWindow, CancelReadsTheComponentsBackFromTheClimateFileOfTheOpening) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    const std::string onDisk =
        test::ClimateFileText("Ghent 2000", "(None)", "Ghent.ETo", "Ghent.PLU", "MaunaLoa.CO2");
    UseClimateFile(folder, "Ghent.CLI", onDisk);
    const rep_clim rainBefore = RainRecord;
    PickInSelection(user, "Other.PLU");
    test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [](TDisplayClimMenu& w) {
        w.PageControlClim.SelectTab(1);
        w.SelectRainButton.Click();
        w.PageControlClim.SelectTab(0);
        test::TypeOver(w.DescriptionEdit, "changed");
        w.CancelButton.Click();
    });
    EXPECT_EQ(RainFile, "Ghent.PLU");
    EXPECT_EQ(RainDescription, "Rain at Ghent");
    EXPECT_EQ(RainRecord.PeriodEndDayNumber, rainBefore.PeriodEndDayNumber);
    EXPECT_EQ(ClimRecord.PeriodEndDayNumber, DateToDayNumber(31, 12, 2000));
    EXPECT_EQ(ClimDescription, "Ghent 2000");
    EXPECT_EQ(folder.Read("DATA/Ghent.CLI"), onDisk);
}

// Main Menu asks before it rewrites a changed climate file, as the other editors do: Cancel stays in the
// window with what was chosen, No leaves the file and the climate as they were, and an unchanged file is
// left without a question.
TEST(ClimateFileWindow, MainMenuAsksBeforeRewritingAChangedClimateFile) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    const std::string onDisk =
        test::ClimateFileText("Ghent 2000", "(None)", "Ghent.ETo", "Ghent.PLU", "MaunaLoa.CO2");
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "French" : "English");
        Language = language;
        UseClimateFile(folder, "Ghent.CLI", onDisk); // its dates written in the language shown
        const SharedStateSnapshot before;
        const test::ConfirmQuestion asked =
            language == 1 ? test::ConfirmQuestion{"Enregistrer les modifications", "au Fichier climatique ?"}
                          : test::ConfirmQuestion{"Save changes", "to Climate File ?"};
        PickInSelection(user, "Other.PLU");
        test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [&](TDisplayClimMenu& w) {
            w.PageControlClim.SelectTab(1);
            w.SelectRainButton.Click();
            bool cancelOffered = false;
            test::AnswerConfirm(user, &TConfirmForm::BitBtnCancel, asked, &cancelOffered);
            w.MainMenuButton.Click();
            EXPECT_TRUE(cancelOffered);
            EXPECT_TRUE(w.Showing()) << "Cancel stays in the window";
            EXPECT_EQ(RainFile, "Other.PLU");
            test::AnswerConfirm(user, &TConfirmForm::BitBtnNo, asked);
            w.MainMenuButton.Click();
        });
        EXPECT_EQ(user.ModalForms().back(), "ConfirmForm");
        EXPECT_EQ(folder.Read("DATA/Ghent.CLI"), onDisk);
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before)) << "No keeps the climate as it was";
    }
    Language = 0;
    // Nothing changed: no question.
    test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow,
                    [](TDisplayClimMenu& w) { w.MainMenuButton.Click(); });
    EXPECT_NE(user.ModalForms().back(), "ConfirmForm");
    EXPECT_EQ(folder.Read("DATA/Ghent.CLI"), onDisk);
}

TEST(ClimateFileWindow, TheCloseBoxAsksAndStoresTheNewRainFileAndTheTypedDescription) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    // The crop starts in July, where the rain of July to September chosen below still holds it.
    Crop.FirstCropDay = DateToDayNumber(1, 7, 2000);
    UseClimateFile(folder, "Ghent.CLI",
                   test::ClimateFileText("Ghent 2000", "(None)", "Ghent.ETo", "Ghent.PLU", "MaunaLoa.CO2"));
    PickInSelection(user, "Other.PLU");
    test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [&user](TDisplayClimMenu& w) {
        w.PageControlClim.SelectTab(1);
        w.SelectRainButton.Click();
        w.PageControlClim.SelectTab(0);
        test::TypeOver(w.DescriptionEdit, "closed by the box");
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, {"Save changes", "to Climate File ?"});
        w.CloseByUser();
    });
    EXPECT_EQ(folder.Read("DATA/Ghent.CLI"),
              test::ClimateFileText("closed by the box", "(None)", "Ghent.ETo", "Other.PLU", "MaunaLoa.CO2"));
    EXPECT_EQ(ClimDescription, "closed by the box");
}

TEST(ClimateFileWindow, WithoutClimateFileNothingIsWrittenUnlessTheUserNamesANewFile) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    CreateClimateForms();
    UseNoClimate();
    // Nothing chosen: Main Menu writes nothing.
    test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [](TDisplayClimMenu& w) {
        EXPECT_FALSE(w.RangePanel.Visible);
        w.MainMenuButton.Click();
    });
    EXPECT_EQ(ClimFile, "(None)");
    EXPECT_EQ(RainFile, "(None)");
    EXPECT_EQ(CO2File, "MaunaLoa.CO2");

    // A rain file chosen, the save-as dialog cancelled: the whole climate goes back to none.
    PickInSelection(user, "Ghent.PLU");
    std::string shownDescription = "?";
    user.OnModal("CopyMenu", [&shownDescription](ui::Form& f) {
        auto& c = static_cast<TCopyMenu&>(f);
        shownDescription = c.EditDescription.Text();
        c.CancelButton.Click();
    });
    test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [](TDisplayClimMenu& w) {
        w.PageControlClim.SelectTab(1);
        w.SelectRainButton.Click();
        EXPECT_EQ(RainFile, "Ghent.PLU");
        w.MainMenuButton.Click();
    });
    EXPECT_EQ(shownDescription, "");
    EXPECT_EQ(RainFile, "(None)");
    EXPECT_EQ(RainDescription, "Specify Rain data when Running Selvanor");

    // The same with a new name: the new climate file holds the rain file.
    PickInSelection(user, "Ghent.PLU");
    user.OnModal("CopyMenu", [](ui::Form& f) {
        auto& c = static_cast<TCopyMenu&>(f);
        test::TypeOver(c.EditNewName, "New Rain");
        test::TypeOver(c.EditDescription, "only rain");
        c.CopyButton.Click();
    });
    test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [](TDisplayClimMenu& w) {
        w.PageControlClim.SelectTab(1);
        w.SelectRainButton.Click();
        w.MainMenuButton.Click();
    });
    EXPECT_EQ(ClimFile, "NewRain.CLI");
    EXPECT_EQ(folder.Read("DATA/NewRain.CLI"),
              test::ClimateFileText("only rain", "(None)", "(None)", "Ghent.PLU", "MaunaLoa.CO2"));
}

TEST(ClimateFileWindow, UndoingTheRainFileKeepsItsDataKindButEmptiesItsRecord) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    UseClimateFile(folder, "Ghent.CLI",
                   test::ClimateFileText("Ghent", "(None)", "Ghent.ETo", "Other.PLU", "MaunaLoa.CO2"));
    user.OnModal("SelectSimpleMenu", [](ui::Form& f) {
        auto& s = static_cast<TSelectSimpleMenu&>(f);
        EXPECT_TRUE(s.UndoClimateButton.Visible);
        EXPECT_EQ(s.NoClimateText.Caption(), "Data is specified during simulation run");
        s.UndoClimateButton.Click();
        s.OkButton.Click();
    });
    test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [](TDisplayClimMenu& w) {
        w.PageControlClim.SelectTab(1);
        w.SelectRainButton.Click();
        EXPECT_FALSE(w.DisplayRainButton.Visible);
        EXPECT_FALSE(w.ImageRain.Visible);
        EXPECT_TRUE(w.LabelNoDataR.Visible);
        w.CancelButton.Click();
    });
    EXPECT_EQ(RainFile, "Other.PLU") << "Cancel reads the rain file back";
    // Undone again and kept: the record of no rain file.
    user.OnModal("SelectSimpleMenu", [](ui::Form& f) {
        auto& s = static_cast<TSelectSimpleMenu&>(f);
        s.UndoClimateButton.Click();
        s.OkButton.Click();
    });
    test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [&user](TDisplayClimMenu& w) {
        w.PageControlClim.SelectTab(1);
        w.SelectRainButton.Click();
        EXPECT_EQ(RainRecord.SeriesKind, SeriesDecadal);
        EXPECT_EQ(RainRecord.RecordCount, 0);
        EXPECT_EQ(RainRecord.PeriodStartYear, 1901);
        EXPECT_EQ(RainRecord.PeriodStartText, "any date");
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        w.MainMenuButton.Click();
    });
    EXPECT_EQ(folder.Read("DATA/Ghent.CLI"),
              test::ClimateFileText("Ghent", "(None)", "Ghent.ETo", "(None)", "MaunaLoa.CO2"));
}

namespace {

size_t RedSegments(const ui::Image& image) {
    size_t n = 0;
    for (const ui::DrawOp& op : image.Picture.Ops)
        if (op.Kind == ui::DrawKind::LineTo && op.Pen.Color == ui::clRed) ++n;
    return n;
}

std::vector<std::string> GridLabels(const ui::Image& image) {
    std::vector<std::string> texts;
    for (const ui::DrawOp& op : image.Picture.Ops)
        if (op.Kind == ui::DrawKind::TextOut && op.Font.Color == ui::clNavy) texts.push_back(op.Text);
    return texts;
}

} // namespace

TEST(ClimateFileWindow, PagesPlotTheirSeriesAndTheDailyLineAndRainScaleRedrawTheRainPlot) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    // 10-daily rain of 20 mm from July to September 2000, monthly ETo of 2000 and 2001.
    UseClimateFile(folder, "Ghent.CLI",
                   test::ClimateFileText("Ghent", "(None)", "Ghent.ETo", "Other.PLU", "MaunaLoa.CO2"));
    test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [](TDisplayClimMenu& w) {
        EXPECT_EQ(test::CountOps(w.ImageRain, ui::DrawKind::Rectangle, ui::clBlue), 9u);
        EXPECT_EQ(w.EditScaleRainMax.Text(), "    25");
        EXPECT_TRUE(w.ImageRScale.Visible);
        EXPECT_EQ(w.LabelScaleR.Caption(), "month");
        EXPECT_EQ(test::CountOps(w.ImageRScale, ui::DrawKind::LineTo), 3u) << "the ends of three months";
        EXPECT_EQ(test::CountOps(w.ImageETo, ui::DrawKind::Rectangle, ui::clBlue), 24u);
        EXPECT_EQ(GridLabels(w.ImageETo).back(), "20 mm") << "19 mm/day + 1 on the axis 25";
        EXPECT_FALSE(w.ImageTemp.Visible);
        EXPECT_TRUE(w.ImageTemp.Picture.Empty());
        // CO2 from 1995 to 2015: a bar per year, a boundary between each two.
        EXPECT_EQ(test::CountOps(w.ImageCO2, ui::DrawKind::Rectangle, ui::clBlue), 21u);
        EXPECT_EQ(test::CountOps(w.ImageCScale, ui::DrawKind::LineTo), 20u);

        w.PageControlClim.SelectTab(1);
        EXPECT_FALSE(w.GroupBoxRainScale.Visible);
        w.CheckDailyR.Click();
        EXPECT_EQ(RedSegments(w.ImageRain), 91u) << "92 days of July to September";
        EXPECT_EQ(test::CountOps(w.ImageRain, ui::DrawKind::Rectangle, ui::clGray), 9u);
        EXPECT_TRUE(w.GroupBoxRainScale.Visible);
        EXPECT_EQ(w.EditScaleRainMax.Text(), "    10"); // 20 / 10 + 3 + 1 on the ladder
        w.SpinButtonScaleMax.ClickUp();
        EXPECT_EQ(w.EditScaleRainMax.Text(), "    11");
        EXPECT_EQ(GridLabels(w.ImageRain), (std::vector<std::string>{"2 mm", "4 mm", "7 mm", "9 mm"}));
        // The time strip, its start tick and its first date under the data area, right of the values.
        for (auto [plot, strip, tick, from] :
             {std::tuple{&w.ImageRain, &w.ImageRScale, &w.ShapeR1, &w.LabelFromRain},
              {&w.ImageETo, &w.ImageEScale, &w.ShapeE1, &w.LabelFromETo}}) {
            const int left = test::OpsOf(*plot, ui::DrawKind::Rectangle).at(1).Points[0].X;
            EXPECT_GT(left, 0) << plot->Name;
            EXPECT_EQ(test::OpsOf(*strip, ui::DrawKind::Rectangle).back().Points[0].X, left) << strip->Name;
            EXPECT_EQ(tick->Left, plot->Left + left) << tick->Name;
            EXPECT_EQ(from->Left, plot->Left + left) << from->Name;
        }
        w.EditScaleRainMax.SetText("     1");
        w.SpinButtonScaleMax.ClickDown();
        w.SpinButtonScaleMax.ClickDown();
        EXPECT_EQ(w.EditScaleRainMax.Text(), "     0") << "the axis stops at 0";
        EXPECT_EQ(test::CountOps(w.ImageRain, ui::DrawKind::Rectangle), 2u) << "no bars without an axis";
        w.CheckDailyR.Click();
        EXPECT_EQ(RedSegments(w.ImageRain), 0u);
        EXPECT_EQ(w.EditScaleRainMax.Text(), "    25") << "back to the automatic axis";
        EXPECT_FALSE(w.GroupBoxRainScale.Visible);

        w.PageControlClim.SelectTab(2);
        w.CheckDailyE.Click();
        EXPECT_EQ(RedSegments(w.ImageETo), 730u) << "the 731 days of 2000 and 2001";

        // Other CO2 years: the plot follows the edits.
        w.PageControlClim.SelectTab(4);
        test::TypeOver(w.EditFromCO2, "2010");
        EXPECT_TRUE(w.EditFromCO2.Leave());
        EXPECT_EQ(test::CountOps(w.ImageCO2, ui::DrawKind::Rectangle, ui::clBlue), 6u);
        w.SpinButtonToCO2.ClickUp();
        EXPECT_EQ(test::CountOps(w.ImageCScale, ui::DrawKind::LineTo), 6u);
        w.CancelButton.Click();
    });
}

// The rain page drawn again after the rain series editor is drawn without the daily line: the rain axis box,
// which belongs to that line, is not left behind; with the line, the box says what it holds.
TEST(ClimateFileWindow, AfterTheRainEditorTheRainAxisBoxShowsOnlyWithTheDailyLineAndIsLabelled) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    UseClimateFile(folder, "Ghent.CLI",
                   test::ClimateFileText("Ghent", "(None)", "Ghent.ETo", "Other.PLU", "MaunaLoa.CO2"));
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        Language = language;
        test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [&](TDisplayClimMenu& w) {
            w.PageControlClim.SelectTab(1);
            for (bool daily : {false, true}) {
                if (daily) w.CheckDailyR.Click();
                user.OnModal("ClimateMenu",
                             [](ui::Form& f) { static_cast<TClimateMenu&>(f).CancelButton.Click(); });
                ASSERT_TRUE(w.DisplayRainButton.Click());
                EXPECT_FALSE(w.CheckDailyR.Checked()) << "the page is drawn without the daily line";
                EXPECT_EQ(RedSegments(w.ImageRain), 0u);
                EXPECT_FALSE(w.GroupBoxRainScale.Visible);
            }
            w.CheckDailyR.Click();
            EXPECT_TRUE(w.GroupBoxRainScale.Visible);
            EXPECT_EQ(w.GroupBoxRainScale.Caption(),
                      language == 1 ? " Axe des pluies (mm) " : " Rain axis (mm) ");
            w.CancelButton.Click();
        });
    }
    Language = 0;
}

TEST(ClimateFileWindow, GivingUpARainFileWhoseDailyLineIsShownLeavesTheRainPageEmpty) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    UseClimateFile(folder, "Ghent.CLI",
                   test::ClimateFileText("Ghent", "(None)", "Ghent.ETo", "Other.PLU", "MaunaLoa.CO2"));
    user.OnModal("SelectSimpleMenu", [](ui::Form& f) {
        auto& s = static_cast<TSelectSimpleMenu&>(f);
        s.UndoClimateButton.Click();
        s.OkButton.Click();
    });
    test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [](TDisplayClimMenu& w) {
        w.PageControlClim.SelectTab(1);
        w.CheckDailyR.Click();
        ASSERT_TRUE(w.SelectRainButton.Click());
        EXPECT_FALSE(w.CheckDailyR.Checked());
        EXPECT_FALSE(w.ImageRain.Visible);
        EXPECT_FALSE(w.ImageRScale.Visible);
        EXPECT_FALSE(w.GroupBoxRainScale.Visible);
        w.CancelButton.Click();
    });
}

namespace {

// The daily rain, ETo and temperature of the first 100 days of 2000, each file named in Ghent.CLI.
void UseDailyClimate(test::ProgramFolder& folder) {
    folder.Write("DATA/Daily.PLU", test::SeriesText("Daily rain", 1, 1, 1, 2000, 100, "       2.5"));
    folder.Write("DATA/Daily.ETo", test::SeriesText("Daily ETo", 1, 1, 1, 2000, 100, "       4.0"));
    folder.Write("DATA/Daily.Tnx", test::SeriesText("Daily temperatures", 1, 1, 1, 2000, 100, "  8.0  21.0"));
    UseClimateFile(folder, "Ghent.CLI",
                   test::ClimateFileText("Ghent", "Daily.Tnx", "Daily.ETo", "Daily.PLU", "MaunaLoa.CO2"));
}

std::string LineText(int language, int line) {
    return (language == 1 ? "ligne " : "line ") + std::to_string(line);
}

} // namespace

// The mean monthly chart refuses a rain file given a blank line while the window is open; the rain button
// then refuses the file too, rather than opening the editor of another series, and once the file is mended
// each series button opens its own series.
TEST(ClimateFileWindow, EverySeriesButtonOpensItsOwnSeriesAfterTheMonthlyChartRefusedTheRain) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    UseDailyClimate(folder);
    const std::string rain = folder.Read("DATA/Daily.PLU");
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        Language = language;
        test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [&](TDisplayClimMenu& w) {
            w.PageControlClim.SelectTab(1);
            ASSERT_FALSE(w.ImageRain.Picture.Empty());
            test::WriteWithFault(folder, "DATA/Daily.PLU", rain, test::SeriesFault::BlankLine, 61);
            // Behind the refusal no chart shows the rain as the file gave it before.
            const auto refusal = testing::AllOf(
                testing::HasSubstr("Daily.PLU"), testing::HasSubstr(LineText(language, 61)),
                testing::Truly([&w](const std::string&) { return w.ImageRain.Picture.Empty(); }));
            user.ExpectMessage(refusal);
            w.ButtonRainMM.Click();
            EXPECT_TRUE(w.GroupBoxRainEToTmpPlot.ImageRainETo.Picture.Empty())
                << "the monthly chart keeps the rain the file no longer gives";
            EXPECT_TRUE(w.ImageRain.Picture.Empty())
                << "the rain page keeps the rain the file no longer gives";
            EXPECT_TRUE(w.LabelNoDataR.Visible);
            EXPECT_FALSE(w.GroupBoxRainEToTmpPlot.Visible) << "an empty panel stays open";
            EXPECT_FALSE(w.ButtonRainMM.Enabled) << "the refused rain offers its plot again";

            user.ExpectMessage(refusal);
            w.DisplayRainButton.Click(); // no editor: none is expected

            folder.Write("DATA/Daily.PLU", rain);
            const struct {
                int page;
                ui::Button& button;
                const char* file;
                const char* caption[2];
            } buttons[] = {
                {1,
                 w.DisplayRainButton,
                 "Daily.PLU",
                 {" Display/Update Rainfall data", " Afficher/Editer des données de Précipitations"}},
                {2,
                 w.DisplayEToButton,
                 "Daily.ETo",
                 {" Display/Update ETo data", " Afficher/Editer des données d'ETo"}},
            };
            for (const auto& b : buttons) {
                w.PageControlClim.SelectTab(b.page);
                std::string caption, file;
                user.OnModal("ClimateMenu", [&](ui::Form& f) {
                    auto& e = static_cast<TClimateMenu&>(f);
                    caption = e.Caption();
                    file = e.FileNameEdit.Text();
                    ASSERT_TRUE(e.CancelButton.Click());
                });
                ASSERT_TRUE(b.button.Click());
                EXPECT_EQ(caption, b.caption[language]);
                EXPECT_EQ(file, b.file);
            }
            EXPECT_FALSE(w.ImageRain.Picture.Empty()) << "the mended file is drawn again";
            EXPECT_TRUE(w.ImageRain.Visible);
            EXPECT_FALSE(w.LabelNoDataR.Visible);
            w.CancelButton.Click();
        });
    }
    Language = 0;
}

// A series editor on a file that cannot be read gives one refusal, naming the file and its line, and does
// not open; the page's chart is empty from then on, behind the refusal too, rather than the series as the
// file gave it before.
TEST(ClimateFileWindow, ASeriesEditorOnARefusedFileRefusesOnceAndEmptiesItsChart) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    UseDailyClimate(folder);
    struct Case {
        const char* file;
        int page;
        ui::Button TDisplayClimMenu::*button;
        ui::Image TClimatePagesForm::*chart;
        ui::Label TClimatePagesForm::*noData;
    };
    const Case cases[] = {
        {"Daily.PLU", 1, &TDisplayClimMenu::DisplayRainButton, &TClimatePagesForm::ImageRain,
         &TClimatePagesForm::LabelNoDataR},
        {"Daily.ETo", 2, &TDisplayClimMenu::DisplayEToButton, &TClimatePagesForm::ImageETo,
         &TClimatePagesForm::LabelNoDataE},
        {"Daily.Tnx", 3, &TDisplayClimMenu::DisplayTempButton, &TClimatePagesForm::ImageTemp,
         &TClimatePagesForm::LabelNoDataT},
    };
    for (const Case& c : cases) {
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(c.file) + (language == 1 ? " in French" : " in English"));
            Language = language;
            const std::string text = folder.Read(std::string("DATA/") + c.file);
            test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [&](TDisplayClimMenu& w) {
                w.PageControlClim.SelectTab(c.page);
                test::WriteWithFault(folder, std::string("DATA/") + c.file, text,
                                     test::SeriesFault::BlankLine, 40);
                user.ForgetMessages();
                user.ExpectMessage(testing::AllOf(
                    testing::HasSubstr(c.file), testing::HasSubstr(LineText(language, 40)),
                    testing::Truly([&](const std::string&) { return (w.*c.chart).Picture.Empty(); })));
                (w.*c.button).Click(); // no editor: none is expected
                EXPECT_EQ(user.Messages().size(), 1u) << "one refusal";
                EXPECT_TRUE((w.*c.chart).Picture.Empty());
                EXPECT_TRUE((w.*c.noData).Visible);
                for (const Case& other : cases)
                    if (&other != &c)
                        EXPECT_FALSE((w.*other.chart).Picture.Empty()) << other.file << " is still drawn";
                w.CancelButton.Click();
            });
            folder.Write(std::string("DATA/") + c.file, text);
        }
    }
    Language = 0;
}

// The mean monthly chart refuses one series file given a blank line while the window is open. That refusal
// was given: the other series' editors then open on their own files and, cancelled, say nothing of the
// refused one, nor does choosing another file of theirs given up; the refused page stays empty, theirs are
// drawn.
TEST(ClimateFileWindow, WhileOneSeriesIsRefusedTheOtherSeriesButtonsGiveNoRefusalOfIt) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    UseDailyClimate(folder);
    struct Series {
        const char* file;
        int page;
        ui::Button TClimatePagesForm::*monthly;
        ui::Button TDisplayClimMenu::*editor;
        ui::Button TDisplayClimMenu::*select;
        ui::Image TClimatePagesForm::*chart;
        ui::Label TClimatePagesForm::*noData;
        const char* editorForm;
    };
    const Series series[] = {
        {"Daily.PLU", 1, &TClimatePagesForm::ButtonRainMM, &TDisplayClimMenu::DisplayRainButton,
         &TDisplayClimMenu::SelectRainButton, &TClimatePagesForm::ImageRain, &TClimatePagesForm::LabelNoDataR,
         "ClimateMenu"},
        {"Daily.ETo", 2, &TClimatePagesForm::ButtonEToMM, &TDisplayClimMenu::DisplayEToButton,
         &TDisplayClimMenu::SelectEToButton, &TClimatePagesForm::ImageETo, &TClimatePagesForm::LabelNoDataE,
         "ClimateMenu"},
        {"Daily.Tnx", 3, &TClimatePagesForm::ButtonTmpMM, &TDisplayClimMenu::DisplayTempButton,
         &TDisplayClimMenu::SelectTempButton, &TClimatePagesForm::ImageTemp, &TClimatePagesForm::LabelNoDataT,
         "ClimateTmpMenu"},
    };
    for (const Series& refused : series) {
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(refused.file) +
                         (language == 1 ? " refused in French" : " refused in English"));
            Language = language;
            const std::string text = folder.Read(std::string("DATA/") + refused.file);
            test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [&](TDisplayClimMenu& w) {
                w.PageControlClim.SelectTab(refused.page);
                test::WriteWithFault(folder, std::string("DATA/") + refused.file, text,
                                     test::SeriesFault::BlankLine, 61);
                user.ForgetMessages();
                user.ExpectMessage(testing::AllOf(testing::HasSubstr(refused.file),
                                                  testing::HasSubstr(LineText(language, 61))));
                (w.*refused.monthly).Click();
                ASSERT_EQ(user.Messages().size(), 1u);
                EXPECT_FALSE(w.GroupBoxRainEToTmpPlot.Visible) << "an empty panel stays open";
                for (const Series& other : series) {
                    if (&other == &refused) continue;
                    SCOPED_TRACE(std::string("the buttons of ") + other.file);
                    w.PageControlClim.SelectTab(other.page);
                    std::string opened;
                    user.OnModal(other.editorForm, [&opened](ui::Form& f) {
                        // Both editors name their file in FileNameEdit and close with CancelButton.
                        if (auto* e = dynamic_cast<TClimateMenu*>(&f)) {
                            opened = e->FileNameEdit.Text();
                            ASSERT_TRUE(e->CancelButton.Click());
                        } else {
                            auto& t = static_cast<TClimateTmpMenu&>(f);
                            opened = t.FileNameEdit.Text();
                            ASSERT_TRUE(t.CancelButton.Click());
                        }
                    });
                    EXPECT_TRUE((w.*other.editor).Click());
                    EXPECT_EQ(opened, other.file);
                    user.OnModal("SelectSimpleMenu", [](ui::Form& f) {
                        static_cast<TSelectSimpleMenu&>(f).CancelButton.Click();
                    });
                    EXPECT_TRUE((w.*other.select).Click());
                    EXPECT_EQ(user.Messages().size(), 1u) << "the refusal given is not given again";
                    EXPECT_FALSE((w.*other.chart).Picture.Empty()) << other.file << " is drawn";
                    EXPECT_TRUE((w.*refused.chart).Picture.Empty())
                        << "the refused page keeps no chart of what the file gave before";
                    EXPECT_TRUE((w.*refused.noData).Visible);
                }
                w.CancelButton.Click();
            });
            folder.Write(std::string("DATA/") + refused.file, text);
        }
    }
    Language = 0;
}

namespace {

// The pages of the three series, with what the window shows of each.
struct SeriesPageOf {
    const char* File;
    const char* Mended; // another file of the series, that can be read
    int Page;
    ui::Button TDisplayClimMenu::*Select;
    ui::Button TClimatePagesForm::*Monthly;
    ui::Button TClimatePagesForm::*Yearly;
    ui::Image TClimatePagesForm::*Chart;
    ui::Label TClimatePagesForm::*NoData;
    ui::Label TClimatePagesForm::*DataKind;
    ui::CheckBox TClimatePagesForm::*Daily;
    ui::Label TClimatePagesForm::*Described; // its description on the description page
    const char* Description;
};

const SeriesPageOf DailySeriesPages[] = {
    {"Daily.PLU", "Mended.PLU", 1, &TDisplayClimMenu::SelectRainButton, &TClimatePagesForm::ButtonRainMM,
     &TClimatePagesForm::ButtonRainY, &TClimatePagesForm::ImageRain, &TClimatePagesForm::LabelNoDataR,
     &TClimatePagesForm::LabelTypeR, &TClimatePagesForm::CheckDailyR, &TClimatePagesForm::RainNameText,
     "Daily rain"},
    {"Daily.ETo", "Mended.ETo", 2, &TDisplayClimMenu::SelectEToButton, &TClimatePagesForm::ButtonEToMM,
     &TClimatePagesForm::ButtonEToY, &TClimatePagesForm::ImageETo, &TClimatePagesForm::LabelNoDataE,
     &TClimatePagesForm::LabelTypeE, &TClimatePagesForm::CheckDailyE, &TClimatePagesForm::EToNameText,
     "Daily ETo"},
    {"Daily.Tnx", "Mended.Tnx", 3, &TDisplayClimMenu::SelectTempButton, &TClimatePagesForm::ButtonTmpMM,
     &TClimatePagesForm::ButtonTmpY, &TClimatePagesForm::ImageTemp, &TClimatePagesForm::LabelNoDataT,
     &TClimatePagesForm::LabelTypeT, &TClimatePagesForm::CheckDailyT, &TClimatePagesForm::TempNameText,
     "Daily temperatures"},
};

const struct {
    test::SeriesFault Fault;
    const char* Name;
    const char* Where[2]; // how the refusal says where the fault lies, in English and in French
} SeriesFaults[] = {{test::SeriesFault::Letter, "a letter", {"line 40", "ligne 40"}},
                    {test::SeriesFault::BlankLine, "a blank line", {"line 40", "ligne 40"}},
                    {test::SeriesFault::Missing, "no file", {"not found", "introuvable"}}};

} // namespace

// The window opened on the climate in use, one of whose series can no longer be read, whatever the fault:
// it opens and gives the refusal once, in the user's language; the sound series are described and drawn,
// and offer their plots. The refused page is empty, with nothing left on it that would read the file again
// (its plots, its daily line, the rain axis), and its file choice offered; cancelling that choice gives no
// refusal again. Main Menu cannot hand the climate on until another file of the series is chosen, which
// mends it.
TEST(ClimateFileWindow, AClimateWhoseSeriesCannotBeReadOpensWithThatPageEmptyWhateverTheFault) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    // The crop starts in February, where the daily series of January to April hold it.
    Crop.FirstCropDay = DateToDayNumber(1, 2, 2000);
    folder.Write("DATA/Mended.PLU", test::SeriesText("Mended rain", 1, 1, 1, 2000, 100, "       1.5"));
    folder.Write("DATA/Mended.ETo", test::SeriesText("Mended ETo", 1, 1, 1, 2000, 100, "       3.0"));
    folder.Write("DATA/Mended.Tnx",
                 test::SeriesText("Mended temperatures", 1, 1, 1, 2000, 100, "  7.0  20.0"));
    TClimMonthlyPanel& panel = DisplayClimMenu->GroupBoxRainEToTmpPlot;
    for (const SeriesPageOf& refused : DailySeriesPages) {
        for (const auto& f : SeriesFaults) {
            for (int language : {0, 1}) {
                SCOPED_TRACE(std::string(refused.File) + " with " + f.Name +
                             (language == 1 ? " in French" : " in English"));
                Language = language;
                UseDailyClimate(folder);
                const std::string text = folder.Read(std::string("DATA/") + refused.File);
                test::WriteWithFault(folder, std::string("DATA/") + refused.File, text, f.Fault, 40);
                user.ForgetMessages();
                user.ExpectMessage(
                    testing::AllOf(testing::HasSubstr(refused.File), testing::HasSubstr(f.Where[language])));
                test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [&](TDisplayClimMenu& w) {
                    EXPECT_EQ(user.Messages().size(), 1u) << "the refusal, once, as the window opens";
                    for (const SeriesPageOf& s : DailySeriesPages)
                        EXPECT_EQ((w.*s.Described).Caption(), s.Description);
                    EXPECT_FALSE(w.MainMenuButton.Enabled);
                    EXPECT_FALSE(w.SaveAsButton.Enabled);
                    for (const SeriesPageOf& s : DailySeriesPages) {
                        SCOPED_TRACE(std::string("the page of ") + s.File);
                        ASSERT_TRUE(w.PageControlClim.SelectTab(s.Page));
                        if (&s == &refused) {
                            EXPECT_TRUE((w.*s.Chart).Picture.Empty());
                            EXPECT_FALSE((w.*s.Chart).Visible);
                            EXPECT_TRUE((w.*s.NoData).Visible);
                            EXPECT_FALSE((w.*s.DataKind).Visible);
                            EXPECT_FALSE((w.*s.Daily).Visible);
                            EXPECT_FALSE(w.GroupBoxRainScale.Visible);
                            EXPECT_FALSE((w.*s.Monthly).Click()) << "a plot that can only be refused";
                            EXPECT_FALSE((w.*s.Yearly).Click()) << "a plot that can only be refused";
                            EXPECT_TRUE((w.*s.Select).Visible);
                            EXPECT_TRUE((w.*s.Select).Enabled);
                        } else {
                            EXPECT_FALSE((w.*s.Chart).Picture.Empty());
                            ASSERT_TRUE((w.*s.Monthly).Click());
                            EXPECT_TRUE(panel.Visible);
                            EXPECT_FALSE(panel.ImageRainETo.Picture.Empty());
                            if (s.Page == 1)
                                EXPECT_EQ(panel.ButtonSwitchData.Enabled,
                                          std::string(refused.File) != "Daily.ETo")
                                    << "the rain is offered beside the ETo only when the ETo can be read";
                            ASSERT_TRUE(panel.ButtonCloseRainETo.Click());
                        }
                    }
                    EXPECT_EQ(user.Messages().size(), 1u) << "no refusal again";

                    // The choice of the refused series cancelled: nothing is read again.
                    ASSERT_TRUE(w.PageControlClim.SelectTab(refused.Page));
                    user.OnModal("SelectSimpleMenu", [](ui::Form& s) {
                        static_cast<TSelectSimpleMenu&>(s).CancelButton.Click();
                    });
                    ASSERT_TRUE((w.*refused.Select).Click());
                    EXPECT_EQ(user.Messages().size(), 1u) << "a cancelled choice gave the refusal again";
                    EXPECT_TRUE((w.*refused.Chart).Picture.Empty());
                    EXPECT_FALSE(w.MainMenuButton.Enabled);

                    // Another file of the series mends the climate, which Main Menu then hands on.
                    PickInSelection(user, refused.Mended);
                    ASSERT_TRUE((w.*refused.Select).Click());
                    EXPECT_FALSE((w.*refused.Chart).Picture.Empty());
                    EXPECT_FALSE((w.*refused.NoData).Visible);
                    EXPECT_TRUE((w.*refused.Monthly).Enabled);
                    ASSERT_TRUE(w.MainMenuButton.Enabled);
                    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                    w.MainMenuButton.Click();
                });
                EXPECT_EQ(user.Messages().size(), 1u);
                const std::string kept[] = {RainFile, EToFile, TemperatureFile};
                for (const SeriesPageOf& s : DailySeriesPages)
                    EXPECT_EQ(kept[s.Page - 1], &s == &refused ? s.Mended : s.File);
                EXPECT_EQ(folder.Read("DATA/Ghent.CLI"),
                          test::ClimateFileText("Ghent", kept[2], kept[1], kept[0], "MaunaLoa.CO2"));
            }
        }
    }
    Language = 0;
}

// While a series is refused, the close box does not store the climate either: it gives back the climate
// the window was shown with, as Cancel does, and the climate file stays as it was.
TEST(ClimateFileWindow, TheCloseBoxStoresNothingWhileASeriesIsRefused) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    UseDailyClimate(folder);
    const std::string onDisk = folder.Read("DATA/Ghent.CLI");
    test::WriteWithFault(folder, "DATA/Daily.PLU", folder.Read("DATA/Daily.PLU"), test::SeriesFault::Letter,
                         40);
    const SharedStateSnapshot before;
    user.ExpectMessage(testing::HasSubstr("Daily.PLU"));
    user.OnModal("SelectSimpleMenu", [](ui::Form& f) {
        auto& s = static_cast<TSelectSimpleMenu&>(f);
        s.UndoClimateButton.Click();
        s.OkButton.Click();
    });
    test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [](TDisplayClimMenu& w) {
        w.PageControlClim.SelectTab(2);
        ASSERT_TRUE(w.SelectEToButton.Click());
        ASSERT_EQ(EToFile, "(None)");
        EXPECT_TRUE(w.CloseByUser());
    });
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
    EXPECT_EQ(EToFile, "Daily.ETo");
    EXPECT_EQ(folder.Read("DATA/Ghent.CLI"), onDisk);
}

// Another file chosen in the window for a series is read whole before it is taken: a letter among its
// records refuses it as a blank line does, once, naming the file and the line in the user's language, and
// the series, its page and the climate stay as they were.
TEST(ClimateFileWindow, AnotherSeriesFileThatCannotBeReadIsRefusedAndTheSeriesStays) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    UseDailyClimate(folder);
    for (const SeriesPageOf& s : DailySeriesPages) {
        for (const auto& f : SeriesFaults) {
            if (f.Fault == test::SeriesFault::Missing) continue; // the choice lists the files there are
            for (int language : {0, 1}) {
                SCOPED_TRACE(std::string(s.Mended) + " with " + f.Name +
                             (language == 1 ? " in French" : " in English"));
                Language = language;
                test::WriteWithFault(folder, std::string("DATA/") + s.Mended,
                                     folder.Read(std::string("DATA/") + s.File), f.Fault, 40);
                test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [&](TDisplayClimMenu& w) {
                    ASSERT_TRUE(w.PageControlClim.SelectTab(s.Page));
                    const SharedStateSnapshot before;
                    user.ForgetMessages();
                    user.ExpectMessage(
                        testing::AllOf(testing::HasSubstr(s.Mended), testing::HasSubstr(f.Where[language])));
                    PickInSelection(user, s.Mended);
                    (w.*s.Select).Click();
                    EXPECT_EQ(user.Messages().size(), 1u);
                    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
                    EXPECT_FALSE((w.*s.Chart).Picture.Empty());
                    EXPECT_TRUE((w.*s.Monthly).Enabled);
                    EXPECT_TRUE(w.MainMenuButton.Enabled);
                    w.CancelButton.Click();
                });
            }
        }
    }
    Language = 0;
}

// A rain file whose heading a hand edit moved (a note and an empty line added above it) is taken by the
// window as the same file unedited; one whose heading was removed is refused, naming the line where the
// records should start, and the window keeps the rain it had.
TEST(ClimateFileWindow, ARainFileWithItsHeadingMovedIsTakenAndOneWithoutItIsRefused) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    // The crop starts in July, where the rain of July to September chosen below still holds it.
    Crop.FirstCropDay = DateToDayNumber(1, 7, 2000);
    const std::string other = test::SeriesText("Rain elsewhere", 2, 1, 7, 2000, 9, "      20.0");
    std::string moved = other;
    moved.insert(moved.find("\n\n  values") + 1, "  station moved in 1998\n\n");
    folder.Write("DATA/Moved.PLU", moved);
    std::string cut = other;
    cut.erase(cut.find("  values\n"), std::string("  values\n").size());
    folder.Write("DATA/Cut.PLU", cut);
    UseClimateFile(folder, "Ghent.CLI",
                   test::ClimateFileText("Ghent 2000", "(None)", "Ghent.ETo", "Ghent.PLU", "MaunaLoa.CO2"));
    test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [&](TDisplayClimMenu& w) {
        w.PageControlClim.SelectTab(1);
        user.ExpectMessage(testing::AllOf(testing::HasSubstr("Cut.PLU"), testing::HasSubstr(LineText(0, 8)),
                                          testing::HasSubstr("the records start on line 9")));
        PickInSelection(user, "Cut.PLU");
        w.SelectRainButton.Click();
        EXPECT_EQ(w.RainfFileText.Caption(), "Ghent.PLU");
        EXPECT_EQ(w.FromToClimLabel.Caption(), "1 January 2000 - 31 December 2000");

        PickInSelection(user, "Moved.PLU");
        ASSERT_TRUE(w.SelectRainButton.Click());
        EXPECT_EQ(w.RainfFileText.Caption(), "Moved.PLU");
        EXPECT_EQ(w.LabelTypeR.Caption(), "10-daily data");
        EXPECT_EQ(w.LabelFromRain.Caption(), " 1 July 2000");
        EXPECT_EQ(w.LabelToRain.Caption(), "30 September 2000");
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, {"Save changes", "to Climate File ?"});
        w.MainMenuButton.Click();
    });
    EXPECT_EQ(RainFile, "Moved.PLU");
    EXPECT_EQ(RainRecord.RecordCount, 9);
}
