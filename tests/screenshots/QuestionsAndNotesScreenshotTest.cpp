// Questions, notes and refusals whose length depends on what they name, drawn by the Qt front end in both
// languages and kept in the build tree (screenshots/) to be looked at: every second line of "Save changes",
// the main window's description of a soil water kept from the run before, the message that sends the edits
// of a built-in default to a file of the user's own, the project update window's note on the runs that keep
// the soil water, the soil class picker, the update and run windows' refusals of a value beyond its limit,
// the evaluation of a poor simulation and the weather import's refusal of a day without ETo. Each is
// measured with Qt's real font.
#include "climate_import/windows/ClimateImportForms.h"
#include "climate_import/windows/ImportClimData.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "core/SoilFile.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DialogForms.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "engine/ClimateWorkFiles.h"
#include "engine/SeasonRunner.h"
#include "environment/windows/ChangedFileQuestions.h"
#include "project/windows/UpdateProject.h"
#include "project_files/ProjectLoading.h"
#include "project_files/ProjectWorkFiles.h"
#include "project_files/RunCalendar.h"
#include "project_files/RunPeriods.h"
#include "results/EvaluationDataFile.h"
#include "results/windows/EvaluationWindow.h"
#include "results/windows/ResultsForms.h"
#include "run/EngineForms.h"
#include "run/RunWindow.h"
#include "run/UpdateWindow.h"
#include "runtime/Numbers.h"
#include "shell/AllForms.h"
#include "shell/Main.h"
#include "soil/SoilTextures.h"
#include "soil/windows/ProfileTexturePicker.h"
#include "soil/windows/SoilForms.h"
#include "soil/windows/SoilUnit.h"
#include "support/AsOpened.h"
#include "support/DataFiles.h"
#include "support/ExampleProject.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/QtTesting.h"
#include "support/ScriptedUser.h"
#include "support/TextHelpers.h"
#include "ui_qt/QtDriver.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTableWidget>

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace {

std::string Lang(int language) {
    return language == 1 ? "fr" : "en";
}

// A message as the Qt front end shows it: its picture saved at `path`, and its lines as the box breaks them,
// each measured against the room its label has.
struct DrawnMessage {
    QStringList Lines;
    int LabelWidth = 0;
    std::vector<int> LineWidths;
};

DrawnMessage DrawMessage(ui_qt::QtDriver& driver, const test::ShownMessage& m, const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    DrawnMessage drawn;
    test::When([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
               [&] {
                   auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                   box->adjustSize();
                   if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                       drawn.Lines = label->text().split(u'\n');
                       drawn.LabelWidth = label->contentsRect().width();
                       const QFontMetrics metrics(label->font());
                       for (const QString& line : drawn.Lines)
                           drawn.LineWidths.push_back(metrics.horizontalAdvance(line));
                   }
                   box->grab().save(QString::fromStdString(path));
                   box->buttons().front()->click();
               });
    driver.ShowMessageBox({m.Text, m.Type, m.Buttons, m.Plain, m.Title});
    return drawn;
}

// Every line of the message whole in the box, and no value parted from the sign that introduces it.
void ExpectWholeLines(const DrawnMessage& m) {
    SCOPED_TRACE(m.Lines.join(u'|').toStdString());
    ASSERT_FALSE(m.Lines.isEmpty());
    for (int i = 0; i < m.Lines.size(); ++i) {
        EXPECT_LE(m.LineWidths[static_cast<size_t>(i)], m.LabelWidth) << m.Lines[i].toStdString();
        EXPECT_FALSE(m.Lines[i].trimmed().endsWith(u'=')) << m.Lines[i].toStdString();
    }
}

// Every target's second line, the longest French ones included, stands whole under the question, and the
// buttons keep apart.
TEST(QuestionsOnScreen, EverySaveChangesQuestionInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateDialogs();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        for (int t = static_cast<int>(SaveTarget::Soil); t <= static_cast<int>(SaveTarget::Project); ++t) {
            const std::string name = "ConfirmForm-" + std::to_string(t) + "-" + Lang(language);
            test::OpenModal(
                user, *ConfirmForm, [t] { AskSaveChanges(static_cast<SaveTarget>(t)); },
                [&](TConfirmForm& f) {
                    SCOPED_TRACE(name + ": " + f.StaticTextLine2.Caption());
                    driver.Synchronise();
                    test::ExpectUsableLayout(f, name);
                    for (const ui::Label* line : {&f.StaticTextLine1, &f.StaticTextLine2})
                        EXPECT_LE(test::FormRect(*line).Right, f.ClientWidth()) << line->Caption();
                    driver.SavePng(f, out + "/" + name + ".png");
                    ASSERT_TRUE(f.BitBtnCancel.Click());
                });
        }
    }
    Language = 0;
}

// The question before an editor writes over a file changed on disk, with a long file name, stands whole
// in both languages.
TEST(QuestionsOnScreen, TheQuestionBeforeWritingOverAFileChangedOnDisk) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateDialogs();
    WriteDefaultSoil(); // the files in use on disk, as a start writes them: a No reads them again
    WriteDefaultCrop();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    const std::string file = folder.Path("DATA/Maize of the irrigated trial 1992.CRO");
    for (int language : {0, 1}) {
        Language = language;
        folder.Write("DATA/Maize of the irrigated trial 1992.CRO", "as read\n");
        RememberFileRead("CRO", file);
        folder.Write("DATA/Maize of the irrigated trial 1992.CRO", "edited by hand\n");
        const std::string name = "ConfirmForm-changed-on-disk-" + Lang(language);
        test::OpenModal(
            user, *ConfirmForm, [&] { EXPECT_FALSE(MayWriteOverFile(file)); },
            [&](TConfirmForm& f) {
                driver.Synchronise();
                test::ExpectUsableLayout(f, name);
                for (const ui::Label* line : {&f.StaticTextLine1, &f.StaticTextLine2})
                    EXPECT_LE(test::FormRect(*line).Right, f.ClientWidth()) << line->Caption();
                driver.SavePng(f, out + "/" + name + ".png");
                ASSERT_TRUE(f.BitBtnNo.Click());
            });
    }
    Language = 0;
}

// After a run under KEEP the initial-conditions row says that the next run starts from the water the run
// left: the whole sentence, not one cut to an ellipsis.
TEST(QuestionsOnScreen, TheMainWindowUnderKeepAfterARun) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    user.Unattended();
    CreateAllForms();
    LoadInitialSettings();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        SWCIniFile = KeepSWCName;
        Simulation.ResetProfileAtStart = false;
        PreviousDayValid = true;
        MainMenu->Show();
        MainMenu->RefreshMainMenu();
        driver.Synchronise();
        const std::string name = "MainMenu-keep-" + Lang(language);
        SCOPED_TRACE(name);
        const ui::Label& d = MainMenu->SWCIniDescrText;
        ASSERT_EQ(d.Caption(), KeptSoilWaterDescription());
        const int lines = std::max(1, d.Height / ui::App().CurrentDriver().TextHeight(d.Font));
        EXPECT_LE(ui::App().CurrentDriver().TextWidth(d.Font, d.Caption()), lines * d.Width)
            << "\"" << d.Caption() << "\" is cut in its row";
        test::ExpectUsableLayout(*MainMenu, name);
        driver.SavePng(*MainMenu, out + "/" + name + ".png");
        ui::App().HideAll();
    }
    Language = 0;
}

// The message before the save-as dialog: its two sentences on lines of their own, each whole in the box.
TEST(QuestionsOnScreen, TheOwnNameForAnEditedDefaultInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    CreateDialogs();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        QStringList lines;
        test::When([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
                   [&] {
                       auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                       if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                           lines = label->text().split(u'\n');
                       box->grab().save(
                           QString::fromStdString(out + "/OwnNameForDefault-" + Lang(language) + ".png"));
                       box->button(QMessageBox::Ok)->click();
                       test::When([] { return CopyMenu->Showing(); },
                                  [] { ASSERT_TRUE(CopyMenu->CancelButton.Click()); });
                   });
        EXPECT_FALSE(AskOwnNameForDefault(SimulPath + "DEFAULT.SOL", "SOL", "default soil"));
        SCOPED_TRACE(lines.join(u'|').toStdString());
        ASSERT_GE(lines.size(), 2);
        // The second sentence starts a line of its own.
        const QString second = language == 1 ? "Enregistrez vos" : "Save your changes";
        EXPECT_TRUE(
            std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(second); }));
    }
    Language = 0;
}

// The update window of a six-run project whose runs 2 to 4 and 6 keep the soil water: the note that names
// them, whole in its yellow row.
TEST(QuestionsOnScreen, TheNoteOnTheRunsThatKeepTheSoilWater) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    user.Unattended();
    CreateAllForms();
    LoadInitialSettings();
    folder.CopyResource("DATA");
    ProjectContents project = ReadProjectFile(DataPath + "Wageningen.PRM");
    project.Runs.push_back(project.Runs[2]); // keeps
    project.Runs.push_back(project.Runs[0]); // starts at field capacity
    project.Runs.push_back(project.Runs[2]); // keeps
    WriteProjectFile(DataPath + "Wageningen.PRM", project);
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    for (int language : {0, 1}) {
        Language = language;
        test::LoadExampleProject();
        const std::string name = "UpdateProjectForm-keeping-runs-" + Lang(language);
        bool looked = false;
        test::OpenAsTheProgramDoes(user, *UpdateProjectForm, [&](ui::Form& shown) {
            TUpdateProjectForm& w = *UpdateProjectForm;
            SCOPED_TRACE(name);
            ASSERT_TRUE(w.PageControlProj.SelectTab(w.TabSheetContent.PageIndex()));
            driver.Synchronise();
            ASSERT_TRUE(w.PanelKeepSWC.Visible);
            const ui::Label& note = w.LabelKeepSWC;
            ASSERT_EQ(note.Caption(), KeepingRunsNote({2, 3, 4, 6}));
            EXPECT_LE(2 * note.Left + driver.TextWidth(note.Font, note.Caption()), w.PanelKeepSWC.Width)
                << "\"" << note.Caption() << "\" is cut in its row";
            test::ExpectUsableLayout(w.TabSheetContent, name);
            test::ExpectUsableLayout(w.PanelKeepSWC, name);
            driver.SavePng(shown, out + "/" + name + ".png");
            looked = true;
        });
        EXPECT_TRUE(looked);
        ui::App().HideAll();
    }
    Language = 0;
}

// The class picker opened from a loam horizon: the table's headings and classes whole, loam chosen.
TEST(QuestionsOnScreen, TheClassPickerOnALoamHorizon) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateSoilForms();
    LoadInitialSettings();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    for (int language : {0, 1}) {
        Language = language;
        LoadSoilTextures();
        TSoilNewMenu& e = *SoilNewMenu;
        user.Show(e);
        ASSERT_TRUE(e.PageControlSoilProfile.SelectTab(1));
        test::TypeOver(e.EditL[0], "loam");
        const std::string name = "SoilLayers-loam-" + Lang(language);
        user.OnModal("SoilLayers", [&](ui::Form& f) {
            auto& p = static_cast<TSoilLayers&>(f);
            SCOPED_TRACE(name);
            driver.Synchronise();
            EXPECT_EQ(rt::Trim(p.SoilList.Cells(0, p.SoilList.Row())), language == 1 ? "limon" : "loam");
            test::ExpectUsableLayout(p, name);
            // Every class shows whole, the last one too, and no scroll bar narrows the last column.
            auto* table = qobject_cast<QTableWidget*>(driver.WidgetOf(p.SoilList));
            ASSERT_NE(table, nullptr);
            const int last = table->rowCount() - 1, lastCol = table->columnCount() - 1;
            EXPECT_LE(table->rowViewportPosition(last) + table->rowHeight(last), table->viewport()->height())
                << p.SoilList.Cells(0, last) << " is cut";
            EXPECT_LE(table->columnViewportPosition(lastCol) + table->columnWidth(lastCol),
                      table->viewport()->width())
                << "the last column is cut";
            driver.SavePng(p, out + "/" + name + ".png");
            ASSERT_TRUE(p.CancelButton.Click());
        });
        ASSERT_TRUE(e.Lib[0].Click());
        ui::App().HideAll();
    }
    Language = 0;
}

// The update window's refusal of a canopy cover above the day's maximum: each line of the message whole in
// its box, the limit beside its sign.
TEST(QuestionsOnScreen, TheCanopyCoverRefusal) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    user.AllowMessages();
    CreateEngineForms();
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectForRunning(DataPath + "Wageningen.PRM");
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    SeasonRunner runner;
    runner.Activate();
    rep_StopPoint stop;
    stop.Choice = StopChoice::Date;
    stop.StopDayNr = DateToDayNumber(20, 6, 1992);
    runner.Continue(stop);
    for (int language : {0, 1}) {
        Language = language;
        user.ForgetMessages();
        test::OpenModal(
            user, *UpdateSimForm,
            [&runner] { runner.WithOutputsClosed([] { OpenUpdateSimForm(0, 4, 12); }); },
            [&](TUpdateSimForm& u) {
                ASSERT_TRUE(u.PageControlUpdate.SelectTab(u.TabSheetCCandB.PageIndex()));
                ASSERT_TRUE(u.EditCC.Click());
                test::TypeOver(u.EditCC, "100");
                u.EditCC.PressKey(ui::VK_RETURN);
                driver.SavePng(u, out + "/UpdateSimForm-cc-refused-" + Lang(language) + ".png");
                ASSERT_TRUE(u.CancelButton.Click());
            });
        ASSERT_EQ(user.Messages().size(), 1u);
        const DrawnMessage cc = DrawMessage(driver, user.Messages()[0],
                                            out + "/UpdateSimForm-cc-message-" + Lang(language) + ".png");
        ExpectWholeLines(cc);
    }
    runner.Close(false);
    CloseClimateDataFiles();
    Language = 0;
}

// The crop editor's refusal of a canopy change with which the CGC held would take full canopy past the start
// of senescence, the longest of its kind (per degree-day), in both languages: each line whole in its box.
TEST(QuestionsOnScreen, TheCanopyChangeRefusedForSenescence) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    user.AllowMessages();
    InstallLanguageErrorText();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    for (int language : {0, 1}) {
        Language = language;
        for (const bool degreeDays : {false, true}) {
            user.ForgetMessages();
            SayFullCanopyAfterSenescence("Maximum canopy cover (CCx)", degreeDays, degreeDays ? 1234 : 110,
                                         degreeDays ? "1.736" : "6.6", degreeDays ? "1.735" : "6.4");
            ASSERT_EQ(user.Messages().size(), 1u);
            const DrawnMessage refusal =
                DrawMessage(driver, user.Messages()[0],
                            out + "/CropNewMenu-canopy-refused-" + (degreeDays ? "gdd-" : "days-") +
                                Lang(language) + ".png");
            ExpectWholeLines(refusal);
            EXPECT_THAT(
                refusal.Lines.join(u' ').toStdString(),
                testing::HasSubstr(language == 0 ? "the change is not taken" : "le changement n'est pas"));
        }
    }
    Language = 0;
}

// The run window's refusal of a stop year too long for a year: each line of the message whole in its box.
TEST(QuestionsOnScreen, TheStopYearRefusal) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    user.AllowMessages();
    CreateEngineForms();
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectForRunning(DataPath + "Wageningen.PRM");
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    for (int language : {0, 1}) {
        Language = language;
        user.ForgetMessages();
        TRunMenu& r = *RunMenu;
        r.Show();
        r.SetRunCaptions();
        ASSERT_TRUE(r.ToYearRunEdit.Click());
        test::TypeOver(r.ToYearRunEdit, "1e200");
        EXPECT_FALSE(r.ToYearRunEdit.Leave());
        r.Close();
        ASSERT_EQ(user.Messages().size(), 1u);
        const DrawnMessage year = DrawMessage(driver, user.Messages()[0],
                                              out + "/RunMenu-stop-year-message-" + Lang(language) + ".png");
        ExpectWholeLines(year);
    }
    CloseClimateDataFiles();
    Language = 0;
}

// A date typed in a day's cell: what to write stands whole in the box, in both languages.
TEST(QuestionsOnScreen, ADateTypedWhereADayNumberBelongs) {
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    user.AllowMessages();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    for (int language : {0, 1}) {
        Language = language;
        user.ForgetMessages();
        ShowNotANumber(language == 1 ? "Jour No." : "Day No.", "01.05.2014");
        ASSERT_EQ(user.Messages().size(), 1u);
        const DrawnMessage date = DrawMessage(driver, user.Messages()[0],
                                              out + "/Grid-date-in-day-cell-" + Lang(language) + ".png");
        ExpectWholeLines(date);
    }
    Language = 0;
}

// The evaluation of a poor simulation: an efficiency of -9.1 stands whole in its box beside its grades.
TEST(QuestionsOnScreen, AnEfficiencyOfMinusNineShownAndGraded) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateResultsForms();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    constexpr double N = -9.0;
    const int first = DateToDayNumber(1, 5, 2010);
    Simulation.FirstSimDay = first;
    Simulation.LastSimDay = first + 60;
    // Soil water simulated at 274, 275 and 277.5 mm where 277, 278 and 279 mm were observed: EF -9.125.
    std::vector<test::EvaluationDay> days;
    std::string observed;
    const double simulated[] = {274.0, 275.0, 277.5};
    for (int i = 0; i < 3; ++i) {
        days.push_back({20.0, N, N, 0.5, N, N, simulated[i], 277.0 + i, N});
        observed += rt::FormatInt(i + 1, 6) + rt::FormatReal(N, 10, 1) + rt::FormatReal(N, 8, 1) +
                    rt::FormatReal(N, 14, 3) + rt::FormatReal(N, 9, 3) + rt::FormatReal(277.0 + i, 15, 1) +
                    rt::FormatReal(N, 9, 1) + "\n";
    }
    folder.Write("SIMUL/EvalData.OUT", test::EvaluationDataFile(first, days));
    folder.Write("OBS/Poor.OBS", test::FieldDataFile("Poor fit", 0.60, 1, 5, 2010, observed));
    ObservationsFile = "Poor.OBS";
    ObservationsFileFull = ObsPath + ObservationsFile;
    ObservationsDescription = "Poor fit";
    for (int language : {0, 1}) {
        Language = language;
        const std::string name = "ObsMenu-EF-minus-nine-" + Lang(language);
        test::OpenModal(
            user, *ObsMenu, [&] { OpenObsMenu(first + 3, 0.6, "  1"); },
            [&](TObsMenu& w) {
                SCOPED_TRACE(name);
                ASSERT_TRUE(w.PageObs.SelectTab(w.TabSWC.PageIndex()));
                ASSERT_TRUE(w.PageControlSWC.SelectTab(w.TabSheetStatisticsSWC.PageIndex()));
                driver.Synchronise();
                const ui::Edit& ef = w.EditEFSWC;
                ASSERT_TRUE(rt::Trim(ef.Text()).starts_with("-9.1")) << ef.Text();
                EXPECT_LE(driver.TextWidth(ef.Font, rt::Trim(ef.Text())) + test::layout_room::Button,
                          ef.Width);
                EXPECT_EQ(w.ShapeSWCE2.Brush.Color, ui::RGB(255, 0, 0));
                EXPECT_TRUE(w.ShapeSWCE1.Visible && w.ShapeSWCE2.Visible);
                EXPECT_LE(test::FormRect(ef).Right, test::FormRect(w.ShapeSWCE1).Left)
                    << "the grade covers the value";
                test::ExpectUsableLayout(w.PanelStatisticsSWC, name);
                driver.SavePng(w, out + "/" + name + ".png");
                EXPECT_TRUE(w.OKButton.Click());
            });
    }
    Language = 0;
}

// The import's refusal of a foggy day (its maximum temperature no higher than its minimum) in a file without
// radiation: a long message, each of its lines whole in the box.
TEST(QuestionsOnScreen, TheImportsRefusalOfAFoggyDay) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    user.AllowMessages();
    CreateClimateImportForms();
    folder.Write("IMPORT/FOGGY.TXT", "18.0 9.0 0.0\r\n15.0 8.5 1.2\r\n11.0 11.0 0.4\r\n17.0 7.0 0.0\r\n");
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    for (int language : {0, 1}) {
        Language = language;
        user.ForgetMessages();
        test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
            ASSERT_TRUE(w.PageControlImport.SelectTab(0));
            ASSERT_EQ(w.FileImportStringGrid.Cells(0, 1), "FOGGY.TXT");
            ASSERT_TRUE(w.FileImportStringGrid.SelectCell(0, 1));
            // Tmax, Tmin and rain in its three columns.
            ASSERT_TRUE(w.PageControlImport.SelectTab(2));
            const int codes[] = {101, 103, 601};
            for (int c = 0; c < 3; ++c) {
                ASSERT_TRUE(w.StringGridClimParam.SelectCell(c + 1, 0));
                int row = 0;
                ui::StringGrid* grid = w.ChoiceGridOf(codes[c], row);
                ASSERT_NE(grid, nullptr);
                ASSERT_TRUE(grid->SelectCell(0, row));
            }
            ASSERT_TRUE(w.PageControlImport.SelectTab(1));
            for (auto [day, month, year] :
                 {std::tuple{&w.ToDayCombo, &w.ToMonthCombo, &w.ToYearEdit},
                  std::tuple{&w.FromDayCombo, &w.FromMonthCombo, &w.FromYearEdit}}) {
                day->Pick(day == &w.ToDayCombo ? 3 : 0);
                month->Pick(5);
                test::TypeInto(*year, "2005");
            }
            ASSERT_TRUE(w.PageControlImport.SelectTab(3));
            test::TypeInto(w.AltitudeEdit, "7");
            w.RadioDecimal.Click();
            test::TypeInto(w.LatDegDecEdit, "51.97");
            ASSERT_TRUE(w.PageControlImport.SelectTab(4));
            ASSERT_TRUE(w.CheckBoxETo.Checked());
            w.CreateButton.Click();
        });
        ASSERT_EQ(user.Messages().size(), 1u);
        EXPECT_THAT(user.Messages()[0].Text, testing::HasSubstr(language == 1 ? "ligne 3" : "line 3"));
        const DrawnMessage refusal = DrawMessage(
            driver, user.Messages()[0], out + "/ImportClimMenu-foggy-day-" + Lang(language) + ".png");
        ExpectWholeLines(refusal);
        // The reason and what to do each start a line of their own, not run on after the line named.
        for (const QString& start :
             {language == 1 ? QStringLiteral("Sans radiation") : QStringLiteral("Without radiation"),
              language == 1 ? QStringLiteral("Corrigez les températures")
                            : QStringLiteral("Correct the temperatures")})
            EXPECT_TRUE(std::any_of(refusal.Lines.begin(), refusal.Lines.end(), [&](const QString& l) {
                return l.startsWith(start);
            })) << start.toStdString();
    }
    Language = 0;
}

// The period window's note on the runs the choice for the next runs does not reach: every run's reason
// stands whole, each starting a line of its own, in both languages.
TEST(QuestionsOnScreen, TheRunsTheNextRunsChoiceDoesNotReach) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    const RunClimate station{"DATA/Wageningen.CLI", true, false}, second{"DATA/Hoorn.CLI", true, false};
    const RunClimate typical{"DATA/MeanYear.CLI", true, true};
    std::vector<NextStartNotTaken> linked;
    for (int r = 1; r < 4; ++r) {
        const int sown = DateToDayNumber(1, 5, 1992 + r);
        linked.push_back({static_cast<size_t>(r), r % 2 ? second : station, r % 2 ? station : second,
                          DateToDayNumber(2, 9, 1991 + r), sown, sown, NextStartNotTaken::Stays::Kept,
                          std::nullopt});
    }
    const NextStartNotTaken onDate[] = {
        {1, second, station, DateToDayNumber(2, 9, 1992), DateToDayNumber(1, 6, 1992),
         DateToDayNumber(1, 4, 1992), NextStartNotTaken::Stays::Kept, std::nullopt},
        {2, typical, second, DateToDayNumber(3, 10, 1992), DateToDayNumber(1, 5, 1901),
         DateToDayNumber(1, 4, 1901), NextStartNotTaken::Stays::Kept, std::nullopt},
        {3, station, station, DateToDayNumber(1, 12, 1992), DateToDayNumber(15, 10, 1992),
         DateToDayNumber(1, 10, 1992), NextStartNotTaken::Stays::Linked, 0}};
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    for (int language : {0, 1}) {
        Language = language;
        for (auto [name, text, runs] :
             {std::tuple{"linked", NextStartNotTakenText(linked, NextRunStart::Link), linked.size()},
              std::tuple{"on-a-date",
                         NextStartNotTakenText({std::begin(onDate), std::end(onDate)}, NextRunStart::Date),
                         std::size(onDate)}}) {
            SCOPED_TRACE(name);
            test::ShownMessage m;
            m.Text = text;
            const DrawnMessage note = DrawMessage(
                driver, m, out + "/UpdateCCCform-next-runs-" + name + "-" + Lang(language) + ".png");
            ExpectWholeLines(note);
            const auto startsAReason = [](const QString& l) {
                for (const char* start :
                     {"Run ", "The crop of run ", "La simulation ", "La culture de la simulation "})
                    if (l.startsWith(QString::fromUtf8(start))) return true;
                return false;
            };
            EXPECT_EQ(static_cast<size_t>(std::count_if(note.Lines.begin(), note.Lines.end(), startsAReason)),
                      runs);
        }
    }
    Language = 0;
}

// The question before a climate of fewer years drops runs of their own: it names the first run dropped, its
// crop and season, and where the climate's data end, and stands whole above the buttons in both languages.
TEST(QuestionsOnScreen, TheRunsDroppedForWantOfClimate) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    folder.CopyResource("DATA");
    SetProgramFolders(folder.Root());
    CreateDialogs();
    LoadInitialSettings();
    // The example's weather of 1992 and 1993 only.
    for (const char* ext : {"Tnx", "ETo", "PLU"}) {
        std::vector<std::string> lines = test::SplitCrLf(folder.Read(std::string("DATA/Wageningen.") + ext));
        lines.resize(8 + 731);
        std::string text;
        for (const std::string& l : lines)
            text += l + "\r\n";
        folder.Write(std::string("DATA/Short.") + ext, text);
    }
    std::string climate = folder.Read("DATA/Wageningen.CLI");
    for (const char* ext : {".Tnx", ".ETo", ".PLU"})
        climate.replace(climate.find(std::string("Wageningen") + ext), 10, "Short");
    folder.Write("DATA/Short.CLI", climate);
    const auto use = [](const std::string& Name) {
        ClimFile = Name;
        ClimFileFull = DataPath + Name;
        LoadProjectClimate();
    };
    use("Wageningen.CLI");
    // A study of sowing days over three years: 1 April 1992, 15 April 1993, 1 May 1994.
    std::vector<RunDayNumbers> runs;
    const HeldRunFiles files{"Generic.CRO", DataPath + "Generic.CRO", NoFileName,
                             DataPath + "Wageningen.CLI"};
    for (auto [day, month, year] :
         {std::tuple{1, 4, 1992}, std::tuple{15, 4, 1993}, std::tuple{1, 5, 1994}}) {
        const int sown = DateToDayNumber(day, month, year);
        runs.push_back({1, sown, sown + 124, sown, sown + 124});
    }
    RunPeriods::Shown shown;
    shown.NrRuns = 3;
    shown.FirstCropDay = runs[0].FirstCropDay;
    shown.OnsetDay = 1;
    shown.OnsetMonth = 4;
    shown.TypedYear = 1992;
    ReadCropFileHeader(DataPath + "Generic.CRO", shown.Crop);
    shown.CropFile = "Generic.CRO";
    shown.CropFileFull = DataPath + "Generic.CRO";
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    for (int language : {0, 1}) {
        Language = language;
        use("Wageningen.CLI");
        RunPeriods p;
        p.TakeClimates(RunPeriods::ClimatesOfRuns({files, files, files}, ClimFileFull), ClimateInUse());
        p.Open(runs, {files, files, files},
               {DataPath + "Wageningen.CLI", NoFileName, DataPath + "Generic.CRO"});
        p.FindWhetherRunsDiffer(shown);
        use("Short.CLI");
        RunPeriods::Shown s = shown;
        s.NrRuns = p.RunsOnNewClimate(s, true);
        int asked = 0;
        ASSERT_EQ(p.WorkOutGrowingPeriods(s, asked), "");
        p.NoteRunsFound(asked, s.NrRuns);
        s.NrRuns = static_cast<int>(p.Growing().size());
        const std::string question = p.RunCountChange(s, 3);
        ASSERT_THAT(question, testing::HasSubstr(language == 1 ? "la simulation 3 (Generic.CRO"
                                                               : "run 3 (Generic.CRO"));
        const std::string name = "ConfirmForm-runs-dropped-" + Lang(language);
        test::OpenModal(
            user, *ConfirmForm,
            [&] {
                AskConfirm(question,
                           LangText("Save changes to the Growing and/or Simulation period ?",
                                    "Enregistrer les modifications de la Période de Croissance et/ou de "
                                    "Simulation ?"),
                           true);
            },
            [&](TConfirmForm& f) {
                SCOPED_TRACE(name + ": " + f.StaticTextLine1.Caption());
                driver.Synchronise();
                test::ExpectUsableLayout(f, name);
                for (const ui::Label* line : {&f.StaticTextLine1, &f.StaticTextLine2})
                    EXPECT_LE(test::FormRect(*line).Right, f.ClientWidth()) << line->Caption();
                // The question's two lines, the save question and the buttons, one under the other.
                EXPECT_LE(test::FormRect(f.StaticTextLine1).Bottom, test::FormRect(f.StaticTextLine2).Top);
                EXPECT_LT(test::FormRect(f.StaticTextLine2).Bottom, test::FormRect(f.BitBtnYes).Top);
                EXPECT_LE(test::FormRect(f.BitBtnYes).Bottom, f.ClientHeight());
                driver.SavePng(f, out + "/" + name + ".png");
                ASSERT_TRUE(f.BitBtnCancel.Click());
            });
    }
    Language = 0;
}

} // namespace
