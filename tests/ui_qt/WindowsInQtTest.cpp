// Real windows driven through the Qt front end's own input path: mouse clicks and key presses go to the
// widgets as a person's would, and the windows answer as they do on screen.
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/ClimateForms.h"
#include "climate/windows/GraphClim.h"
#include "climate/windows/ParamRain.h"
#include "climate/windows/SeriesEditor.h"
#include "climate_import/ImportScan.h"
#include "climate_import/windows/ClimateImportForms.h"
#include "climate_import/windows/ImportClimData.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/ProgramSettings.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "crop_perennial/windows/ForageCrop.h"
#include "crop_tools/windows/CalibrationSF.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DialogForms.h"
#include "dialogs/ValidatedInput.h"
#include "management/windows/IrriUnit.h"
#include "runtime/Numbers.h"
#include "shell/AllForms.h"
#include "shell/Main.h"
#include "shell/OpenUnit.h"
#include "shell/Select.h"
#include "shell/ShellForms.h"
#include "support/CropEditing.h"
#include "support/CurrentCrop.h"
#include "support/DataFiles.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/QtTesting.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

class QtWindows : public testing::Test {
protected:
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;

    // Runs `act` once the modal `form` shows (opened by `open`, else shown as it stands), then makes sure
    // the form is closed, so that a fault fails the test instead of hanging it.
    void WhileShowing(ui::Form& form, std::function<void()> act, const std::function<void()>& open = {}) {
        bool done = false;
        test::When([&] { return form.Showing() && driver.WindowOf(form)->isVisible(); },
                   [&] {
                       QApplication::setActiveWindow(driver.WindowOf(form));
                       act();
                       done = true;
                       if (form.Showing()) form.CloseByUser();
                   });
        if (open)
            open();
        else
            form.ShowModal();
        EXPECT_TRUE(done) << form.Name << " never showed";
    }
    QWidget* Widget(ui::Control& c) { return driver.WidgetOf(c); }
    // The middle of a cell of a grid's table, in its viewport.
    static QPoint CellCentre(QTableWidget* table, int row, int col) {
        return table->visualRect(table->model()->index(row, col)).center();
    }
    // Keys go where the focus is, as on a keyboard.
    static void TypeKeys(const QString& text) {
        for (QChar ch : text)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    }
};

// A double click on a column of the import's parameter sheet opens the list of parameters under the mouse:
// the second click belongs to the column, not to the parameter that the list puts there.
TEST_F(QtWindows, TheSecondClickOfADoubleClickPicksNoParameter) {
    CreateClimateImportForms();
    folder.Write("IMPORT/SITE.TXT", "12.0 3.0 1.5\r\n12.5 3.5 0.0\r\n");
    TImportClimMenu& w = *ImportClimMenu;
    WhileShowing(w, [&] {
        for (int r = 1; r < w.FileImportStringGrid.RowCount(); ++r)
            if (w.FileImportStringGrid.Cells(0, r) == "SITE.TXT") w.FileImportStringGrid.SelectCell(0, r);
        ASSERT_EQ(ClimateFileImport.NrColumns, 3);
        w.PageControlImport.SelectTab(2);
        driver.Synchronise();
        QApplication::processEvents();
        for (ui::StringGrid* grid : {&w.StringGridClimParam, &w.StringGridNrCol}) {
            const int before = ClimateFileImport.ColumnCodes[1];
            auto* table = qobject_cast<QTableWidget*>(Widget(*grid));
            ASSERT_NE(table, nullptr);
            QWidget* top = driver.WindowOf(w);
            const QPoint at =
                table->viewport()->mapTo(top, CellCentre(table, grid == &w.StringGridNrCol ? 2 : 0, 2));
            QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, at);
            QApplication::processEvents();
            EXPECT_TRUE(w.GroupBoxCode.Visible) << grid->Name << ": the list opened";
            EXPECT_EQ(w.CurrentColumn(), 2);
            EXPECT_EQ(ClimateFileImport.ColumnCodes[1], before) << grid->Name << ": no parameter was picked";
            // A click of its own picks, as it should.
            QTest::qWait(QApplication::doubleClickInterval() + 100);
            const int code = grid == &w.StringGridNrCol ? 101 : 103;
            int row = 0;
            ui::StringGrid* choice = w.ChoiceGridOf(code, row);
            ASSERT_NE(choice, nullptr);
            auto* list = qobject_cast<QTableWidget*>(Widget(*choice));
            driver.Synchronise();
            QApplication::processEvents();
            ASSERT_TRUE(list->isVisible());
            const QPoint pick = list->viewport()->mapTo(top, CellCentre(list, row, 3));
            ASSERT_EQ(top->childAt(pick), list->viewport()) << "the row is in sight";
            QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, pick);
            QApplication::processEvents();
            EXPECT_EQ(ClimateFileImport.ColumnCodes[1], code) << grid->Name;
            EXPECT_FALSE(w.GroupBoxCode.Visible);
            driver.Synchronise();
            QTest::qWait(QApplication::doubleClickInterval() + 100);
        }
    });
}

TEST_F(QtWindows, ADisabledButtonLooksDisabled) {
    CreateClimateForms();
    WhileShowing(*RainSettings, [&] {
        QWidget* cancel = Widget(RainSettings->CancelButton);
        QTest::mouseClick(Widget(RainSettings->ResetButton), Qt::LeftButton);
        ASSERT_FALSE(RainSettings->CancelButton.Enabled);
        EXPECT_FALSE(cancel->isEnabled());
        EXPECT_NE(cancel->palette().color(QPalette::Disabled, QPalette::ButtonText),
                  cancel->palette().color(QPalette::Active, QPalette::ButtonText))
            << "the caption of a disabled button is greyed";
    });
}

// The confirm dialog is as wide as its longest line in the real font, with and without Cancel.
TEST_F(QtWindows, AConfirmQuestionShowsWholeInBothLanguages) {
    CreateDialogs();
    struct Question {
        int language;
        const char* line1;
        const char* line2;
        bool cancel;
    };
    const Question questions[] = {
        {1, "Enregistrer les modifications apportées à", "la Période de Croissance et/ou de Simulation ?",
         true},
        {1, "Enregistrer les modifications apportées à", "la Période de Croissance et/ou de Simulation ?",
         false},
        {0, "Save changes to", "the Growing and/or Simulation period ?", true},
        {0, "Exit Selvanor ?", "", false},
        // The questions of the editors whose close box asks as their exit button does.
        {0, "Save changes", "to Soil File ?", true},
        {1, "Enregistrer les modifications", "au Fichier de Profil de sol ?", true},
        {0, "Save changes", "to File with Initial Conditions ?", true},
        {1, "Enregistrer les modifications", "au Fichier des Conditions initiales ?", true},
        {0, "Save changes", "to Management File ?", true},
        {1, "Enregistrer les modifications", "au Fichier de Gestion du champ ?", true},
        {1, "Enregistrer les modifications", "au Fichier Hors-saison ?", true},
        {1, "Enregistrer les modifications", "au Fichier d'Irrigation ?", true},
        // The close box of an editor working without a file.
        {0, "Keep changes", "for the simulation ?", true},
        {1, "Garder les modifications", "pour la simulation ?", true},
    };
    int shown = 0;
    for (const Question& q : questions) {
        Language = q.language;
        TConfirmForm& c = *ConfirmForm;
        WhileShowing(
            c,
            [&] {
                driver.Synchronise();
                test::ExpectUsableLayout(c, q.line2);
                if (const char* dir = std::getenv("SELVANOR_PNG_DIR"))
                    driver.WindowOf(c)->grab().save(QString::fromStdString(std::string(dir) + "/confirm-" +
                                                                           std::to_string(++shown) + ".png"));
                for (ui::Label* l : {&c.StaticTextLine1, &c.StaticTextLine2})
                    EXPECT_EQ(static_cast<QLabel*>(Widget(*l))->text().toStdString(), l->Caption())
                        << "drawn cut";
            },
            [&] { AskConfirm(q.line1, q.line2, q.cancel); });
    }
    Language = 0;
}

// The title-bar close of a window is its close box: the window's own closing runs (here, the rainfall
// settings store what was chosen, as OK does) and the window goes.
TEST_F(QtWindows, TheTitleBarCloseRunsTheWindowsOwnClosing) {
    CreateClimateForms();
    ProgramSettings.ShowersPerDecade = 2;
    WhileShowing(*RainSettings, [&] {
        RainSettings->ComboBoxShowers.Pick(4);
        driver.WindowOf(*RainSettings)->close();
        EXPECT_FALSE(RainSettings->Showing());
        EXPECT_FALSE(driver.WindowOf(*RainSettings)->isVisible());
    });
    EXPECT_EQ(ProgramSettings.ShowersPerDecade, 5) << "the close box stores as OK does";
}

// The row highlighted when the dialog opens is chosen by a click, and by a double-click, like any other.
TEST_F(QtWindows, AClickOnTheHighlightedRowOfTheFileSelectionChoosesIt) {
    CreateShellDialogs();
    LoadInitialSettings();
    CropDescription = "Maize, Ghent";
    WriteCropFile(DataPath + "Maize.CRO");
    LoadInitialSettings();
    TSelectMenu& s = *SelectMenu;
    auto open = [&](const std::function<void(QTableWidget*, QPoint)>& act) {
        s.FileExtEdit.SetText("CRO");
        DialogAccepted = false;
        WhileShowing(s, [&] {
            ASSERT_EQ(s.StringGrid1.Cells(0, 1), "Maize.CRO");
            ASSERT_EQ(s.StringGrid1.Row(), 1) << "highlighted on opening";
            ASSERT_NE(s.SelectedFile.Text(), "Maize.CRO");
            auto* table = qobject_cast<QTableWidget*>(Widget(s.StringGrid1));
            ASSERT_NE(table, nullptr);
            EXPECT_TRUE(table->selectedItems().isEmpty()) << "the row is not the selected file";
            act(table, CellCentre(table, 1, 0));
        });
    };
    // One of the two cells of the row is the grid's own selected cell.
    for (int col : {0, 1}) {
        open([&](QTableWidget* table, QPoint) {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellCentre(table, 1, col));
            EXPECT_EQ(s.SelectedFile.Text(), "Maize.CRO") << "column " << col;
            EXPECT_EQ(table->selectedItems().size(), 2) << "the row of the file chosen shows highlighted";
            QTest::mouseClick(Widget(s.UndoClimateButton), Qt::LeftButton);
            EXPECT_EQ(s.SelectedFile.Text(), "DEFAULT.CRO");
            EXPECT_TRUE(table->selectedItems().isEmpty()) << "undone, the row is no longer the selected file";
        });
        EXPECT_NE(CropFile, "Maize.CRO") << "the dialog was left without choosing";
    }
    open([&](QTableWidget* table, QPoint cell) {
        // The events of a double-click: a click, then the second press as a double-click, and its release.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, cell);
        EXPECT_FALSE(s.Showing()) << "a double-click chooses and closes";
    });
    EXPECT_EQ(CropFile, "Maize.CRO");
}

// A person clicks a cell and types at once: every key reaches the cell, also those typed before the
// table would have opened its editor by itself.
TEST_F(QtWindows, KeysTypedIntoAGridCellRightAfterTheClickAreAllKept) {
    CreateShellDialogs();
    CreateClimateForms();
    folder.Write("DATA/Rain.PLU",
                 test::SeriesText("Rain", 1, 1, 1, 2001, {"       1.0", "       2.0", "       3.0"}));
    ClimDataKind = 1;
    RainFile = "Rain.PLU";
    RainFileFull = folder.Path("DATA/Rain.PLU");
    LoadClimateHeader(RainFileFull, RainDescription, RainRecord);
    Crop.FirstCropDay = DateToDayNumber(1, 5, 2001);
    Crop.LastCropDay = Crop.FirstCropDay + 119;
    ProgramSettings.GroundwaterConstant = true;
    TClimateMenu& e = *ClimateMenu;
    WhileShowing(e, [&] {
        auto* table = qobject_cast<QTableWidget*>(Widget(e.ClimateGrid));
        ASSERT_NE(table, nullptr);
        const int valueCol = e.ClimateGrid.ColCount() - 1;
        for (int row : {1, 2}) {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellCentre(table, row, valueCol));
            TypeKeys(row == 1 ? "50" : "7");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Longer than the table's own wait before it edits a clicked cell.
            QTest::qWait(QApplication::doubleClickInterval() + 200);
        }
        EXPECT_EQ(rt::Trim(e.ClimateGrid.Cells(valueCol, 1)), "50.0");
        EXPECT_EQ(rt::Trim(e.ClimateGrid.Cells(valueCol, 2)), "7.0");
        EXPECT_EQ(rt::Trim(e.ClimateGrid.Cells(valueCol, 3)), "3.0");
        QTest::mouseClick(Widget(e.CancelButton), Qt::LeftButton);
    });
}

// The Calibrate button of the fertility sheet, framed while the level shown is the calibrated one, takes a
// person's click at its centre in the annual and the perennial editor, in both languages: the calibration
// window opens.
TEST_F(QtWindows, TheFramedCalibrateButtonOpensTheCalibration) {
    CreateAllForms();
    LoadInitialSettings();
    test::ScriptedUser user(driver);
    for (bool perennial : {false, true})
        for (int language : {0, 1}) {
            const std::string where = std::string(perennial ? "perennial editor" : "annual editor") +
                                      (language == 1 ? " (fr)" : " (en)");
            Language = language;
            if (perennial) {
                test::WriteForageCrop(folder, 2020);
            } else {
                WriteDefaultCrop();
                folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
                test::UseCropFile("Crop.CRO");
            }
            // A crop that responds to soil fertility stress.
            Crop.FertilityShapeCGC = 2.0;
            Crop.FertilityResponseOn = true;
            bool opened = false;
            user.OnModal("CalibrateSFMenu", [&opened](ui::Form& f) {
                opened = true;
                static_cast<TCalibrateSFMenu&>(f).CancelButton.Click();
            });
            const auto work = [&](TCropNewMenu& m) {
                test::ShowSheetsOf(m.CalibrationSFButton);
                ASSERT_TRUE(m.RadioSFON.Click()) << where << ": considered";
                ASSERT_TRUE(m.ComboBoxSoilFertility.Pick(2));
                ASSERT_TRUE(m.ComboBoxSoilFertility.Pick(4)) << where << ": as calibrated";
                ASSERT_TRUE(m.ShapeCalibrate1.Visible && m.CalibrationSFButton.Enabled) << where;
                driver.Synchronise();
                QWidget* window = driver.WindowOf(m);
                QApplication::setActiveWindow(window);
                QWidget* button = Widget(m.CalibrationSFButton);
                QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                                  button->mapTo(window, button->rect().center()));
                EXPECT_TRUE(opened) << where << ": the click at the button's centre opens the calibration";
            };
            if (perennial)
                test::EditCrop(user, *CropPlusMenu, [&](TCropPlusMenu& m) { work(m); });
            else
                test::EditCrop(user, *CropNewMenu, work);
        }
    Language = 0;
}

// The irrigation editor opens on a description longer than its box showing the description's start, in
// both languages.
TEST_F(QtWindows, ALongDescriptionShowsItsStart) {
    CreateAllForms();
    LoadInitialSettings();
    test::ScriptedUser user(driver);
    const std::string description =
        "Sprinkler schedule of the lower terraces, second season, water from the canal mixed with the well's";
    folder.Write("DATA/Long.IRR", test::OneIrrigationSchedule(description));
    IrrigationFile = "Long.IRR";
    IrrigationFileFull = folder.Path("DATA/Long.IRR");
    LoadIrrigationHeader(IrrigationFileFull);
    for (int language : {0, 1}) {
        Language = language;
        test::OpenModal(
            user, *IrrigationMenu, [] { OpenIrrigationMenu(IrrigationOpening::Edit); },
            [&](TIrrigationMenu& m) {
                test::ShowSheetsOf(m.IrriDescriptionEdit);
                driver.Synchronise();
                auto* line = qobject_cast<QLineEdit*>(Widget(m.IrriDescriptionEdit));
                ASSERT_NE(line, nullptr);
                ASSERT_EQ(line->text().toStdString(), description);
                ASSERT_GT(QFontMetrics(line->font()).horizontalAdvance(line->text()), line->width());
                EXPECT_EQ(line->cursorPosition(), 0) << "language " << language;
                ASSERT_TRUE(m.CancelButton.Click());
            });
    }
    Language = 0;
}

std::string DailyRain(int days) {
    std::vector<std::string> records;
    for (int d = 0; d < days; ++d)
        records.push_back(d % 7 == 0 ? "      12.5" : d % 3 == 0 ? "       3.0" : "       0.0");
    return test::SeriesText("Rain at Ghent", 1, 1, 1, 2000, records);
}

// The windows as a person sees them, in both languages, saved as pictures beside the test ("screens/")
// to look at.
TEST_F(QtWindows, WindowsOnScreenAreSavedAsPictures) {
    CreateAllForms();
    LoadInitialSettings();
    folder.Write("DATA/Ghent.PLU", DailyRain(366));
    RainFile = "Ghent.PLU";
    RainFileFull = folder.Path("DATA/Ghent.PLU");
    LoadClimateHeader(RainFileFull, RainDescription, RainRecord);
    QDir().mkpath("screens");
    struct Plot : ui::Form {
        Plot() : Form("RainPlot") {
            SetBounds(0, 0, 620, 260);
            Image.SetBounds(10, 10, 600, 240);
        }
        ui::Image Image{this, "Image"};
    } plot;
    for (int lang : {0, 1}) {
        Language = lang;
        const std::string suffix = lang == 1 ? "-fr" : "-en";
        double axis = AutomaticClimAxis;
        PlotRainEToData(RainFileFull, plot.Image, true, false, axis);
        SelectMenu->FileExtEdit.SetText("PLU");
        for (ui::Form* form :
             std::initializer_list<ui::Form*>{OpenMenu, MainMenu, &plot, SelectMenu, RainSettings}) {
            form->Show();
            QTest::qWait(20);
            driver.SavePng(*form, "screens/" + form->Name + suffix + ".png");
            form->Hide();
        }
        // The climate window as the main window opens it.
        WhileShowing(
            *DisplayClimMenu,
            [&] {
                QTest::qWait(20);
                driver.SavePng(*DisplayClimMenu, "screens/" + DisplayClimMenu->Name + suffix + ".png");
                // Left as it was found: its close box would drop a rain file that no climate file holds.
                EXPECT_TRUE(DisplayClimMenu->CancelButton.Click());
            },
            [] { OpenClimateFileWindow(); });
    }
}

} // namespace
