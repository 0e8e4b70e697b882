// The Qt front end, offscreen: the widget tree mirrors a form, Qt input reaches the form's handlers
// through the user actions, drawings are painted, modal forms and message boxes return their results.
#include "ui_qt/QtDriver.h"
#include "core/Global.h"
#include "dialogs/ErrorTexts.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"
#include "support/QtTesting.h"
#include "ui_qt/Painting.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

using test::When;

// A window with a few controls of each kind.
struct Demo : ui::Form {
    // Positions are relative to the parent: Sandy at 8,8 lies inside Options, not in the corner of
    // the window. The tests below rely on the numbers and states set here, such as Wheat being
    // selected and Left being down, so a change here has to be followed there.
    Demo() : Form("Demo") {
        SetCaption("Demo window");
        SetBounds(0, 0, 640, 460);
        // The ampersand marks the accelerator key and is not shown: the mirrored QLabel is
        // expected to read "Name:".
        NameLabel.SetCaption("&Name:");
        NameLabel.Left = 10;
        NameLabel.Top = 14;
        NameEdit.SetBounds(80, 10, 150, 21);
        Notes.SetBounds(250, 10, 180, 60);
        Irrigated.SetBounds(10, 40, 120, 17);
        Irrigated.SetCaption("Irrigated");
        Hidden.SetBounds(10, 60, 120, 17);
        Hidden.Visible = false;
        Options.SetBounds(10, 80, 220, 60);
        Sandy.SetBounds(8, 8, 100, 17);
        Sandy.SetCaption("Sandy");
        Clayey.SetBounds(8, 30, 100, 17);
        Clayey.SetCaption("Clayey");
        Units.SetBounds(240, 80, 190, 60);
        Units.SetCaption("Units");
        Units.Items = {"mm", "inch"};
        Units.SetItemIndex(0);
        Crops.SetBounds(10, 150, 150, 21);
        Crops.Style = ui::csDropDownList;
        Crops.Items = {"Maize", "Wheat", "Cotton"};
        Crops.SetItemIndex(1);
        Files.SetBounds(170, 150, 120, 70);
        Files.Items = {"A.CRO", "B.CRO", "C.CRO"};
        Frame.SetBounds(300, 150, 130, 70);
        Frame.SetCaption("Soil");
        Depth.SetCaption("Depth");
        Depth.Left = 10;
        Depth.Top = 24;
        Line.SetBounds(10, 228, 420, 4);
        Line.Shape = ui::bsTopLine;
        Spot.SetBounds(440, 10, 40, 40);
        Spot.ShapeType = ui::stEllipse;
        Spot.Brush.Color = ui::clRed;
        Spin.SetBounds(484, 10, 20, 26);
        Pages.SetBounds(10, 236, 300, 120);
        First.SetCaption("First");
        Second.SetCaption("Second");
        FirstEdit.SetBounds(8, 8, 100, 21);
        SecondEdit.SetBounds(8, 8, 100, 21);
        Grid.SetBounds(320, 236, 300, 120);
        Grid.SetColCount(3);
        Grid.SetRowCount(3);
        // Added to the options the grid already has, not put in their place. With it the body
        // cells become editable in the Qt table, while the heading cells stay read-only.
        Grid.Options |= ui::goEditing;
        // Cells takes the column first and the row second, whereas QTableWidget::item takes the
        // row first. Cells(1, 0) = "Rain" is therefore found as item(0, 1) in the tests.
        Grid.Cells(0, 0) = "Day";
        Grid.Cells(1, 0) = "Rain";
        Grid.Cells(1, 1) = "12.5";
        Chart.SetBounds(440, 60, 190, 100);
        Progress.SetBounds(440, 170, 190, 20);
        Progress.ForeColor = ui::clNavy;
        // Half of a gauge 190 pixels wide ends near x = 95, which is why the painting test looks
        // for the fill colour at x = 20 and for the background at x = 170.
        Progress.SetProgress(50);
        Ok.SetBounds(10, 420, 75, 25);
        Ok.SetCaption("OK");
        Ok.Default = true;
        Disabled.SetBounds(100, 420, 75, 25);
        Disabled.SetCaption("Disabled");
        Disabled.Enabled = false;
        Left.SetBounds(200, 420, 25, 25);
        Left.SetCaption("L");
        // Left and Right share a group index, so pressing one releases the other; Left starts
        // pressed to let a test see that happen.
        Left.GroupIndex = 1;
        Left.Down = true;
        Right.SetBounds(230, 420, 25, 25);
        Right.SetCaption("R");
        Right.GroupIndex = 1;
    }
    // Members are built in the order they are declared, and each takes the address of its parent,
    // so a container must come before its contents: Options before Sandy, Pages before First,
    // First before FirstEdit. They are destroyed in the reverse order, children before their
    // parents.
    ui::Label NameLabel{this, "NameLabel"};
    ui::Edit NameEdit{this, "NameEdit"};
    ui::Memo Notes{this, "Notes"};
    ui::CheckBox Irrigated{this, "Irrigated"};
    ui::CheckBox Hidden{this, "Hidden"};
    ui::Panel Options{this, "Options"};
    ui::RadioButton Sandy{&Options, "Sandy"};
    ui::RadioButton Clayey{&Options, "Clayey"};
    ui::RadioGroup Units{this, "Units"};
    ui::ComboBox Crops{this, "Crops"};
    ui::ListBox Files{this, "Files"};
    ui::GroupBox Frame{this, "Frame"};
    ui::Label Depth{&Frame, "Depth"};
    ui::Bevel Line{this, "Line"};
    ui::Shape Spot{this, "Spot"};
    ui::SpinButton Spin{this, "Spin"};
    ui::PageControl Pages{this, "Pages"};
    ui::TabSheet First{&Pages, "First"};
    ui::TabSheet Second{&Pages, "Second"};
    ui::Edit FirstEdit{&First, "FirstEdit"};
    ui::Edit SecondEdit{&Second, "SecondEdit"};
    ui::StringGrid Grid{this, "Grid"};
    ui::Image Chart{this, "Chart"};
    ui::Gauge Progress{this, "Progress"};
    ui::Button Ok{this, "Ok"};
    ui::Button Disabled{this, "Disabled"};
    // Inside Demo this name hides the position member Left that the form has as a control; a bare
    // Left in the constructor means this button, while NameLabel.Left is still the label's
    // position.
    ui::SpeedButton Left{this, "Left"};
    ui::SpeedButton Right{this, "Right"};
};

class QtFrontEnd : public testing::Test {
protected:
    // Built before the body of each test and destroyed after it, so the driver is there before a
    // form of the test is made and outlives it.
    ui_qt::QtDriver driver;

    // The cast gives null both when the control has no widget and when its widget is of another
    // class. The expectation reports the control's name but does not stop the test, and the null
    // pointer is handed back.
    template <class W> W* Widget(ui::Control& control) {
        W* w = qobject_cast<W*>(driver.WidgetOf(control));
        EXPECT_NE(w, nullptr) << control.Name;
        return w;
    }
    // Types into the Qt widget itself as a person does, one key event at a time.
    static void SendKeys(QWidget* widget, const QString& text) {
        // Each event carries only the character, with key code 0. sendEvent delivers it to the
        // widget directly, whatever has the focus, and returns once it has been handled, so the
        // result can be checked on the next line.
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
        }
    }
    // The counterpart of SendKeys for keys that type nothing: the event has a key code and no
    // text. It is used for Return, Tab and Escape.
    static void PressKey(QWidget* widget, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    }
    // Gives null while no modal window is open and also when the modal window is not a message
    // box, so it serves both as the condition to wait for and as the way to reach the box.
    static QMessageBox* ActiveMessageBox() {
        return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    }
};

TEST_F(QtFrontEnd, WidgetsMirrorTheControlsOfAShownForm) {
    Demo form;
    form.Show();
    QWidget* window = driver.WindowOf(form);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Demo window");
    EXPECT_EQ(window->size(), QSize(640, 460));

    // Pairs a control with the rectangle its widget must have in its parent's coordinates. The
    // sample covers controls directly on the form as well as ones inside a panel and a group box.
    struct Placed {
        ui::Control* Control;
        QRect Geometry;
    };
    for (const Placed& p : {Placed{&form.NameEdit, {80, 10, 150, 21}}, Placed{&form.Sandy, {8, 8, 100, 17}},
                            Placed{&form.Depth, {10, 24, form.Depth.Width, form.Depth.Height}},
                            Placed{&form.Grid, {320, 236, 300, 120}}, Placed{&form.Ok, {10, 420, 75, 25}}}) {
        QWidget* w = driver.WidgetOf(*p.Control);
        ASSERT_NE(w, nullptr) << p.Control->Name;
        EXPECT_EQ(w->geometry(), p.Geometry) << p.Control->Name;
        EXPECT_EQ(w->objectName().toStdString(), p.Control->Name);
        // A control placed on the form must sit in the widget that stands for the form, and a
        // nested one in its container's widget. Only then do the control's Left and Top mean the
        // same place in Qt.
        EXPECT_EQ(w->parentWidget(), p.Control->Parent() == &form ? driver.WidgetOf(form)
                                                                  : driver.WidgetOf(*p.Control->Parent()))
            << p.Control->Name;
    }
    EXPECT_EQ(Widget<QLabel>(form.NameLabel)->text(), "Name:");
    EXPECT_EQ(Widget<QGroupBox>(form.Frame)->title(), "Soil");
    EXPECT_FALSE(driver.WidgetOf(form.Disabled)->isEnabled());
    // isHidden tells that this very widget was hidden, whereas isVisible would also be false
    // because of a hidden parent.
    EXPECT_TRUE(driver.WidgetOf(form.Hidden)->isHidden());
    // Reading the property by name works for whatever button class the driver uses, without a
    // cast.
    EXPECT_TRUE(driver.WidgetOf(form.Left)->property("checked").toBool());
    EXPECT_FALSE(driver.WidgetOf(form.Right)->property("checked").toBool());

    auto* crops = Widget<QComboBox>(form.Crops);
    ASSERT_EQ(crops->count(), 3);
    EXPECT_EQ(crops->itemText(2), "Cotton");
    EXPECT_EQ(crops->currentIndex(), 1);
    EXPECT_FALSE(crops->isEditable());
    EXPECT_EQ(Widget<QListWidget>(form.Files)->count(), 3);
    EXPECT_EQ(Widget<QListWidget>(form.Files)->currentRow(), -1);

    // A radio group has no child controls in the model, only Items; its buttons are looked for
    // among the children of the group's widget, in the order of the items.
    auto units = driver.WidgetOf(form.Units)->findChildren<QRadioButton*>();
    ASSERT_EQ(units.size(), 2);
    EXPECT_EQ(units[1]->text(), "inch");
    EXPECT_TRUE(units[0]->isChecked());
    EXPECT_FALSE(units[1]->isChecked());

    auto* tabs = driver.WidgetOf(form.Pages)->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), "Second");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(driver.WidgetOf(form.FirstEdit)->isVisible());
    EXPECT_FALSE(driver.WidgetOf(form.SecondEdit)->isVisible());

    auto* grid = Widget<QTableWidget>(form.Grid);
    ASSERT_EQ(grid->rowCount(), 3);
    ASSERT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->item(0, 1)->text(), "Rain");
    EXPECT_EQ(grid->item(1, 1)->text(), "12.5");
    EXPECT_FALSE(grid->item(0, 1)->flags() & Qt::ItemIsEditable) << "a heading cell";
    EXPECT_TRUE(grid->item(1, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(grid->columnWidth(2), form.Grid.ColWidths(2));
}

// Each input goes to a Qt widget and is followed through the handlers in the log. The OK button
// comes last because its handler changes several controls, whose widgets are then checked without
// a call to Synchronise: the end of a handler has to bring them up to date.
TEST_F(QtFrontEnd, QtInputRunsTheHandlersAndTheirChangesShow) {
    Demo form;
    std::vector<std::string> log;
    form.Ok.OnClick = [&](ui::Control&) {
        log.push_back("ok");
        // Checking the box from code runs its OnClick as well. The box is unchecked at this point,
        // after two clicks, so the log ends with "ok" and then a third "irrigated".
        form.Irrigated.SetChecked(true);
        form.NameLabel.SetCaption("Crop name:");
        form.Files.Items.push_back("D.CRO");
        form.Grid.Cells(2, 2) = "7";
        form.Second.TabVisible = false;
        form.Disabled.Enabled = true;
    };
    form.Irrigated.OnClick = [&](ui::Control&) { log.push_back("irrigated"); };
    form.Crops.OnChange = [&](ui::Control&) { log.push_back("crop " + form.Crops.Text()); };
    form.Files.OnClick = [&](ui::Control&) {
        log.push_back("file " + std::to_string(form.Files.ItemIndex()));
    };
    form.Units.OnClick = [&](ui::Control&) { log.push_back("units"); };
    form.Spin.OnUpClick = [&](ui::Control&) { log.push_back("up"); };
    form.Spin.OnDownClick = [&](ui::Control&) { log.push_back("down"); };
    form.Clayey.OnClick = [&](ui::Control&) { log.push_back("clayey"); };
    form.Show();

    Widget<QAbstractButton>(form.Irrigated)->click();
    EXPECT_TRUE(form.Irrigated.Checked());
    Widget<QAbstractButton>(form.Irrigated)->click();
    EXPECT_FALSE(form.Irrigated.Checked());
    // Sandy has no handler and leaves nothing in the log. It is checked first so that the click on
    // Clayey has a sibling to uncheck.
    Widget<QAbstractButton>(form.Sandy)->click();
    Widget<QAbstractButton>(form.Clayey)->click();
    EXPECT_TRUE(form.Clayey.Checked());
    EXPECT_FALSE(Widget<QRadioButton>(form.Sandy)->isChecked()) << "the model unchecked the sibling";
    // QComboBox sends activated only when a person chooses an item, not when code sets the index,
    // so the signal is emitted by hand. Index 2 is Cotton, hence "crop Cotton" in the log.
    emit Widget<QComboBox>(form.Crops)->activated(2);
    Widget<QListWidget>(form.Files)->setCurrentRow(1);
    driver.WidgetOf(form.Units)->findChildren<QRadioButton*>()[1]->click();
    EXPECT_EQ(form.Units.ItemIndex(), 1);
    // The up arrow is the first child and the down arrow the second. They are clicked in the
    // opposite order, so the log must read "down" before "up"; arrows wired the wrong way round
    // would show.
    auto arrows = driver.WidgetOf(form.Spin)->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    arrows[1]->click();
    arrows[0]->click();
    Widget<QAbstractButton>(form.Right)->click();
    EXPECT_TRUE(form.Right.Down);
    EXPECT_FALSE(form.Left.Down);
    EXPECT_FALSE(Widget<QToolButton>(form.Left)->isChecked());
    // QAbstractButton::click does nothing on a disabled button. The click comes before the one on
    // OK, whose handler enables this button.
    Widget<QAbstractButton>(form.Disabled)->click();
    Widget<QAbstractButton>(form.Ok)->click();

    EXPECT_THAT(log, ElementsAre("irrigated", "irrigated", "clayey", "crop Cotton", "file 1", "units", "down",
                                 "up", "ok", "irrigated"));
    // What the handler changed in the model is on screen.
    EXPECT_TRUE(Widget<QCheckBox>(form.Irrigated)->isChecked());
    EXPECT_EQ(Widget<QLabel>(form.NameLabel)->text(), "Crop name:");
    EXPECT_EQ(Widget<QListWidget>(form.Files)->count(), 4);
    EXPECT_EQ(Widget<QTableWidget>(form.Grid)->item(2, 2)->text(), "7");
    EXPECT_EQ(driver.WidgetOf(form.Pages)->findChild<QTabBar*>()->count(), 1);
    EXPECT_TRUE(driver.WidgetOf(form.Disabled)->isEnabled());
}

TEST_F(QtFrontEnd, TypedTextPassesTheKeyFilterAndReachesTheModelBeforeTheNextClick) {
    Demo form;
    std::vector<std::string> changes;
    // A handler refuses a character by setting it to 0. Here only digits pass, so typing "1a2"
    // leaves "12" in the model and in the widget.
    form.NameEdit.OnKeyPress = [](ui::Control&, char& c) {
        if (c < '0' || c > '9') c = 0;
    };
    form.NameEdit.OnChange = [&](ui::Control&) { changes.push_back(form.NameEdit.Text()); };
    std::string notesAtClick;
    form.Ok.OnClick = [&](ui::Control&) { notesAtClick = form.Notes.Text(); };
    form.Show();

    auto* edit = Widget<QLineEdit>(form.NameEdit);
    SendKeys(edit, "1a2");
    EXPECT_EQ(form.NameEdit.Text(), "12");
    EXPECT_EQ(edit->text(), "12") << "the dropped letter left the widget too";
    EXPECT_EQ(changes.back(), "12");
    // Text put in by other means arrives when editing finishes.
    edit->setText("345");
    emit edit->editingFinished();
    EXPECT_EQ(form.NameEdit.Text(), "345");

    // Text set in the memo's widget does not reach the model straight away: Notes is still empty
    // on the next line. The click on OK has to carry it over before OnClick runs, otherwise the
    // handler would read an empty text.
    Widget<QPlainTextEdit>(form.Notes)->setPlainText("first line\nsecond line");
    EXPECT_EQ(form.Notes.Text(), "");
    Widget<QAbstractButton>(form.Ok)->click();
    EXPECT_EQ(notesAtClick, "first line\nsecond line");
}

TEST_F(QtFrontEnd, EnterPressesTheDefaultButtonAndTheCloseBoxAsksTheForm) {
    Demo form;
    int okClicks = 0;
    bool allowClose = false;
    form.Ok.OnClick = [&](ui::Control&) { ++okClicks; };
    // The handler answers through the reference. The first close is refused, and both the form and
    // its window must stay; the same call is let through once allowClose is true.
    form.OnCloseQuery = [&](ui::Control&, bool& canClose) { canClose = allowClose; };
    form.Show();

    // The key goes to the edit field, not to the button: Return pressed in a field has to find the
    // button marked Default, which is Ok.
    PressKey(driver.WidgetOf(form.NameEdit), Qt::Key_Return);
    EXPECT_EQ(okClicks, 1);

    QWidget* window = driver.WindowOf(form);
    window->close();
    EXPECT_TRUE(form.Showing());
    EXPECT_TRUE(window->isVisible()) << "the form refused to close";
    allowClose = true;
    window->close();
    EXPECT_FALSE(form.Showing());
    EXPECT_FALSE(window->isVisible());
}

// A text the program puts in a single-line field shows from its start, also when it is longer than the
// field (a long description shows its beginning, not its end); what the person types keeps the cursor
// after it, also where the field's key filter drops a character.
TEST_F(QtFrontEnd, AFieldShowsTheStartOfTheTextPutInAndKeepsTheCursorAfterWhatIsTyped) {
    Demo form;
    const std::string text = "A description far longer than the field that shows it, which ends here";
    form.NameEdit.SetText(text);
    form.Show();
    auto* edit = Widget<QLineEdit>(form.NameEdit);
    // Makes sure that the text really is wider than the field in the font in use; with a shorter
    // text the cursor position would prove nothing about which end is shown.
    ASSERT_GT(QFontMetrics(edit->font()).horizontalAdvance(edit->text()), edit->width());
    EXPECT_EQ(edit->cursorPosition(), 0) << "put in before the window opened";
    form.NameEdit.SetText(text + ", and again");
    // The text was changed outside a handler, so nothing brings the widget up to date by itself;
    // the test has to ask for it before looking.
    driver.Synchronise();
    EXPECT_EQ(edit->cursorPosition(), 0) << "put in while it shows";

    form.NameEdit.SetText("");
    form.NameEdit.OnKeyPress = [](ui::Control&, char& key) {
        if (key == 'x') key = 0;
    };
    driver.Synchronise();
    edit->setFocus();
    // The dropped x comes in the middle on purpose. If putting the filtered text back moved the
    // cursor to the start, 3 and 4 would land before 12; the expected result is "1234" with the
    // cursor at 4.
    SendKeys(edit, "12x34");
    EXPECT_EQ(form.NameEdit.Text(), "1234");
    EXPECT_EQ(edit->text(), "1234");
    EXPECT_EQ(edit->cursorPosition(), 4);
}

// A field whose click selects its text shows the whole text selected after a click with the mouse, so that
// what is typed next replaces it; one without such a handler keeps the cursor where it was clicked.
TEST_F(QtFrontEnd, AClickOnAFieldRunsItsClickAndShowsTheSelection) {
    Demo form;
    int clicks = 0;
    form.NameEdit.OnClick = [&](ui::Control&) {
        ++clicks;
        form.NameEdit.SelectAll();
    };
    form.NameEdit.SetText("Maize");
    form.Show();
    QWidget* window = driver.WindowOf(form);
    // Keyboard focus needs an active window, and the activation arrives as an event, so the queue
    // is emptied before the click is sent.
    window->activateWindow();
    QApplication::processEvents();
    auto* edit = Widget<QLineEdit>(form.NameEdit);
    // The click falls near the left edge at half the field's height. A press and a release alone
    // would only place the cursor, so the selection seen afterwards comes from the handler's
    // SelectAll.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, edit->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form.ActiveControl(), &form.NameEdit);
    EXPECT_EQ(edit->selectedText(), "Maize");

    // With the handler taken away the count must stay at 1, and the same click must leave nothing
    // selected. What the first click selected is cleared beforehand, so that it cannot be taken
    // for the result of the second.
    form.NameEdit.OnClick = nullptr;
    edit->deselect();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, edit->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(edit->selectedText().isEmpty());
}

TEST_F(QtFrontEnd, TabLeavesTheControlAndAnExitMayTakeTheFocusBack) {
    Demo form;
    int exits = 0;
    // The exit takes the focus back as long as the field is empty, from inside the very change of
    // focus it reports. The first Tab therefore ends where it began, and the second, after "Maize"
    // has been typed, goes through.
    form.NameEdit.OnExit = [&](ui::Control&) {
        ++exits;
        if (form.NameEdit.Text().empty()) form.NameEdit.SetFocus();
    };
    form.Show();
    QWidget* window = driver.WindowOf(form);
    window->activateWindow();
    QApplication::processEvents();
    auto* edit = Widget<QLineEdit>(form.NameEdit);
    ASSERT_EQ(QApplication::focusWidget(), edit) << "the Qt focus follows the form's";

    PressKey(edit, Qt::Key_Tab);
    // Changes of focus may leave events behind; they are handled here so that the checks see where
    // the focus has settled and not a state in between.
    QApplication::processEvents();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(form.ActiveControl(), &form.NameEdit);
    EXPECT_EQ(QApplication::focusWidget(), edit) << "the exit kept the focus";

    SendKeys(edit, "Maize");
    PressKey(edit, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(exits, 2);
    // Once the exit lets go, the form is expected to have no active control, and the Qt focus must
    // have left the field as well.
    EXPECT_EQ(form.ActiveControl(), nullptr);
    EXPECT_NE(QApplication::focusWidget(), edit);
}

TEST_F(QtFrontEnd, GridAndPageInputGoesThroughTheirEvents) {
    Demo form;
    std::vector<std::string> log;
    form.Grid.OnSelectCell = [&](ui::Control&, int col, int row, bool& can) {
        log.push_back("select " + std::to_string(col) + "," + std::to_string(row));
        // Refuses only the cell where both the column and the row are 2: 2,1 and 1,2 pass, 2,2
        // does not.
        can = row != 2 || col != 2;
    };
    form.Grid.OnSetEditText = [&](ui::Control&, int col, int row, const std::string& value) {
        log.push_back("edit " + std::to_string(col) + "," + std::to_string(row) + "=" + value);
    };
    bool allowTab = false;
    form.Pages.OnChanging = [&](ui::Control&, bool& allow) { allow = allowTab; };
    form.Pages.OnChange = [&](ui::Control&) {
        log.push_back("page " + std::to_string(form.Pages.ActivePageIndex()));
    };
    form.Show();

    auto* grid = Widget<QTableWidget>(form.Grid);
    // Qt takes the row first: this call asks for row 1 and column 2, which the handler logs as
    // "select 2,1", column first.
    grid->setCurrentCell(1, 2);
    EXPECT_EQ(form.Grid.Col(), 2);
    EXPECT_EQ(form.Grid.Row(), 1);
    // The refused cell is logged once, as "select 2,2". Putting the table back on row 1 must not
    // run the handler again, which would add a second "select 2,1" to the log.
    grid->setCurrentCell(2, 2);
    EXPECT_EQ(form.Grid.Row(), 1) << "the handler refused the cell";
    EXPECT_EQ(grid->currentRow(), 1) << "and the table went back";
    // A new text in a Qt cell selects that cell in the model and is then passed on as if typed,
    // one character after the other: "select 1,2", "edit 1,2=4", "edit 1,2=42".
    grid->item(2, 1)->setText("42");
    EXPECT_EQ(form.Grid.Cells(1, 2), "42");

    auto* tabs = driver.WidgetOf(form.Pages)->findChild<QTabBar*>();
    // OnChanging refuses this change, so OnChange does not run and the log has no entry for it.
    // The tab bar has already moved by itself and has to be set back to 0.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(form.Pages.ActivePageIndex(), 0);
    EXPECT_EQ(tabs->currentIndex(), 0) << "the refused change is undone";
    allowTab = true;
    tabs->setCurrentIndex(1);
    EXPECT_EQ(form.Pages.ActivePageIndex(), 1);
    EXPECT_TRUE(driver.WidgetOf(form.SecondEdit)->isVisible());
    EXPECT_FALSE(driver.WidgetOf(form.FirstEdit)->isVisible());

    EXPECT_THAT(log,
                ElementsAre("select 2,1", "select 2,2", "select 1,2", "edit 1,2=4", "edit 1,2=42", "page 1"));
}

// What a handler changes on a page out of sight is set on its widgets when the page shows, not at the end
// of every handler (a run changes dozens of fields on pages nobody looks at).
TEST_F(QtFrontEnd, AHiddenPageIsBroughtUpToDateWhenItShows) {
    Demo form;
    form.Show();
    driver.Synchronise();
    auto* first = Widget<QLineEdit>(form.FirstEdit);
    auto* second = Widget<QLineEdit>(form.SecondEdit);
    // Dispatch runs the function as the driver runs a handler, with the update of the widgets at
    // its end. That update must reach the field in view and leave the one on the second page
    // alone.
    driver.Dispatch([&] {
        form.FirstEdit.SetText("in view");
        form.SecondEdit.SetText("behind");
    });
    EXPECT_EQ(first->text(), "in view");
    EXPECT_EQ(second->text(), "") << "the second page is out of sight";

    driver.WidgetOf(form.Pages)->findChild<QTabBar*>()->setCurrentIndex(1);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->text(), "behind");
}

TEST_F(QtFrontEnd, TheDisplayListIsPainted) {
    Demo form;
    ui::TCanvas& c = form.Chart.Canvas;
    // Pen and brush keep their settings from one drawing call to the next, so the order matters:
    // the navy line, then a yellow rectangle without an outline, then a red outline without a
    // filling.
    c.Pen.Color = ui::clNavy;
    c.MoveTo(10, 40);
    c.LineTo(180, 40);
    c.Pen.Style = ui::psClear;
    c.Brush.Color = ui::clYellow;
    c.Rectangle(10, 60, 60, 90);
    c.Brush.Style = ui::bsClear;
    c.Pen.Style = ui::psSolid;
    c.Pen.Color = ui::clRed;
    c.Rectangle(100, 60, 150, 90);
    QImage shot = driver.Render(form);
    // The picture is of the whole window, while the drawing's coordinates start at the chart's
    // corner. This offset joins the two, and the mask in pixel drops the alpha byte so that plain
    // RGB values can be compared.
    QPoint at = driver.WidgetOf(form.Chart)->mapTo(driver.WindowOf(form), QPoint(0, 0));
    auto pixel = [&](int x, int y) { return shot.pixelColor(at + QPoint(x, y)).rgb() & 0xFFFFFF; };

    EXPECT_EQ(pixel(100, 40), 0x000080u) << "the navy line";
    EXPECT_EQ(pixel(100, 35), 0xFFFFFFu) << "a drawing starts on white";
    EXPECT_EQ(pixel(30, 75), 0xFFFF00u) << "filled without an outline";
    EXPECT_EQ(pixel(100, 75), 0xFF0000u) << "outlined";
    EXPECT_EQ(pixel(125, 75), 0xFFFFFFu) << "a clear brush leaves the inside";

    QPoint gauge = driver.WidgetOf(form.Progress)->mapTo(driver.WindowOf(form), QPoint(0, 0));
    EXPECT_EQ(shot.pixelColor(gauge + QPoint(20, 3)).rgb() & 0xFFFFFF, 0x000080u) << "the done half";
    EXPECT_EQ(shot.pixelColor(gauge + QPoint(170, 3)).rgb() & 0xFFFFFF, 0xFFFFFFu) << "the rest";
}

// A chart's bars are painted as plain areas, not stroked: every pixel must be the one the painter gives
// each rectangle drawn with its pen and brush, under a clip and a shifted origin as in a window.
TEST_F(QtFrontEnd, BarsPaintTheSamePixelsAsThePainterDrawingEachRectangle) {
    struct Bars {
        ui::TPen Pen;
        ui::TBrush Brush;
        std::vector<ui::TRect> Rects; // left, top, right, bottom as the chart gives them
    };
    const int H = 40;
    const std::vector<Bars> table = {
        // Daily bars drawn bottom-up, side by side: 1, 2 and 3 pixels wide, one of no height, one a pixel
        // high, one a pixel wide and high.
        {{ui::clGreen},
         {ui::clLime},
         {{0, H, 1, 30}, {1, H, 3, 12}, {3, H, 6, 0}, {6, H, 8, H}, {8, H, 10, 39}, {10, H, 11, 39}}},
        {{ui::clNavy}, {ui::clNavy}, {{12, H, 14, 20}, {14, H, 17, 25}}},
        // Outlines alone, as the depletion chart's frame of a day.
        {{ui::clNavy},
         {ui::clNavy, ui::bsClear},
         {{18, 5, 19, 30}, {19, 5, 21, 30}, {21, 5, 24, 30}, {24, 5, 30, 9}}},
        // Left to the painter: a broken pen, a wide pen, no pen, a patterned brush.
        {{ui::clRed, 1, ui::psDot}, {ui::clYellow}, {{31, 2, 36, 30}}},
        {{ui::clRed, 3}, {ui::clYellow}, {{38, 4, 44, 30}}},
        {{ui::clRed, 1, ui::psClear}, {ui::clYellow}, {{45, 4, 49, 30}}},
        {{ui::clBlue}, {ui::clYellow, ui::bsCross}, {{50, 4, 58, 30}}},
    };
    ui::TPicture picture;
    picture.Width = 60;
    picture.Height = H;
    ui::TCanvas canvas(picture);
    for (const Bars& bars : table) {
        // Pen and brush are copied into the canvas before the rectangles of a group are drawn, so
        // each group is recorded with its own settings in one common picture.
        canvas.Pen = bars.Pen;
        canvas.Brush = bars.Brush;
        for (const ui::TRect& r : bars.Rects)
            canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    }
    // The clip is set before the origin is shifted, so it is in image coordinates. It leaves a gap
    // from x = 40 to 43: the bar that starts at 38 in the picture starts at 41 after the shift by
    // 3 and is cut by the gap.
    const QRegion clip = QRegion(0, 0, 40, 50) + QRegion(44, 10, 30, 25);
    // Both images go through the same preparation and differ only in the function that paints. The
    // grey ground shows where nothing was painted, since the picture itself starts on white.
    auto sheet = [&](const std::function<void(QPainter&)>& paint) {
        QImage image(70, 50, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::gray);
        QPainter p(&image);
        p.setClipRegion(clip);
        p.translate(3, 2);
        paint(p);
        return image;
    };
    const QImage painted = sheet([&](QPainter& p) { ui_qt::PaintPicture(p, picture); });
    const QImage expected = sheet([&](QPainter& p) {
        // PaintPicture lays a white ground under a drawing; the expected image gets the same one
        // by hand, over the picture's 60 by 40 pixels.
        p.fillRect(0, 0, picture.Width, H, Qt::white);
        for (const Bars& bars : table)
            for (const ui::TRect& r : bars.Rects) {
                p.setPen(ui_qt::ToQPen(bars.Pen));
                p.setBrush(ui_qt::ToQBrush(bars.Brush));
                // Puts the sides in order first: left 1, top 40, right 3, bottom 12 becomes a
                // rectangle from 1,12 that is 2 pixels wide and 28 high.
                const ui::TRect n = ui::NormalRect(r.Left, r.Top, r.Right, r.Bottom);
                const QRect rect(n.Left, n.Top, n.Width(), n.Height());
                // With a pen one pixel wide, drawRect covers one pixel more to the right and below
                // than the size it is given. A bar of 2 by 28 is therefore drawn as 1 by 27;
                // without a pen the filling covers the size as it is.
                p.drawRect(bars.Pen.Style == ui::psClear ? rect : rect.adjusted(0, 0, -1, -1));
            }
    });
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            ASSERT_EQ(painted.pixel(x, y), expected.pixel(x, y)) << "at " << x << "," << y;
}

TEST_F(QtFrontEnd, AModalFormInsideAModalFormReturnsItsResult) {
    ui::Form outer("Outer");
    ui::Button open{&outer, "Open"};
    ui::Form inner("Inner");
    ui::Button yes{&inner, "Yes"};
    yes.ModalResult = ui::mrYes;
    int innerResult = ui::mrNone;
    int activations = 0;
    outer.OnActivate = [&](ui::Control&) { ++activations; };
    open.OnClick = [&](ui::Control&) {
        // The click on Yes has to be arranged before ShowModal, which does not return until the
        // inner form closes. The condition also waits for the window, since the button's widget is
        // needed for the click.
        When([&] { return inner.Showing() && driver.WindowOf(inner)->isVisible(); },
             [&] { qobject_cast<QAbstractButton*>(driver.WidgetOf(yes))->click(); });
        innerResult = inner.ShowModal();
        // Set while the outer form is itself modal, this ends its loop once the handler returns,
        // and it is the value its ShowModal gives back.
        outer.ModalResult = ui::mrOk;
    };
    When([&] { return outer.Showing(); },
         [&] { qobject_cast<QAbstractButton*>(driver.WidgetOf(open))->click(); });

    EXPECT_EQ(outer.ShowModal(), ui::mrOk);
    EXPECT_EQ(innerResult, ui::mrYes);
    EXPECT_EQ(activations, 2) << "shown, then again when the inner form closed";
    EXPECT_FALSE(driver.WindowOf(outer)->isVisible());
    EXPECT_FALSE(driver.WindowOf(inner)->isVisible());
}

TEST_F(QtFrontEnd, RunHandlesInputUntilNoWindowIsLeft) {
    ui::Form start("Start");
    ui::Button next{&start, "Next"};
    ui::Form main("Main");
    ui::Button quit{&main, "Quit"};
    next.OnClick = [&](ui::Control&) {
        // The next window is shown before the first one is hidden. In the other order there would
        // be a moment without a window, which is what ends Run.
        main.Show();
        start.Hide();
    };
    quit.OnClick = [&](ui::Control&) { main.Hide(); };
    When([&] { return start.Showing(); },
         [&] { qobject_cast<QAbstractButton*>(driver.WidgetOf(next))->click(); });
    When([&] { return main.Showing(); },
         [&] { qobject_cast<QAbstractButton*>(driver.WidgetOf(quit))->click(); });

    EXPECT_EQ(driver.Run(start), 0);
    EXPECT_FALSE(main.Showing());
    EXPECT_FALSE(driver.WindowOf(main)->isVisible());
}

TEST_F(QtFrontEnd, MessageBoxButtonsGiveTheirModalResults) {
    struct Case {
        unsigned Buttons;
        QMessageBox::StandardButton Press; // NoButton: Escape
        int Result;
    };
    // The last column depends on the buttons as well as on the one pressed: Escape gives Cancel
    // where the box has that button, and No where it offers only Yes and No.
    for (const Case& k :
         {Case{ui::mbYesNo, QMessageBox::Yes, ui::mrYes}, Case{ui::mbYesNo, QMessageBox::No, ui::mrNo},
          Case{ui::mbYesNoCancel, QMessageBox::NoButton, ui::mrCancel},
          Case{ui::mbYesNo, QMessageBox::NoButton, ui::mrNo},
          Case{ui::mbOKCancel, QMessageBox::Ok, ui::mrOk}}) {
        QString shownText;
        // MessageDlg blocks until the box is answered, so the answer is arranged first. The text
        // is copied before the button is pressed, because the box can no longer be read once the
        // call returns.
        When([] { return ActiveMessageBox() != nullptr; },
             [&] {
                 QMessageBox* box = ActiveMessageBox();
                 shownText = box->text();
                 if (k.Press == QMessageBox::NoButton)
                     PressKey(box, Qt::Key_Escape);
                 else
                     box->button(k.Press)->click();
             });
        EXPECT_EQ(
            ui::MessageDlg("Save the changes?\r\nThe file was modified.", ui::mtConfirmation, k.Buttons),
            k.Result)
            << k.Buttons << " " << k.Press;
        // The carriage return of the pair is removed, so the box shows a single line break between
        // the two sentences.
        EXPECT_EQ(shownText, "Save the changes?\nThe file was modified.");
    }
}

// The title says the kind of message in the program's language and is never cut by a narrow box.
TEST_F(QtFrontEnd, MessageBoxTitlesFollowTheLanguageAndFit) {
    struct Case {
        ui::TMsgDlgType Type;
        bool Plain;
        std::string Title;
    };
    const Case cases[] = {{ui::mtError, false, "Error"},
                          {ui::mtWarning, false, "Warning"},
                          {ui::mtConfirmation, false, "Confirm"},
                          {ui::mtCustom, true, "Selvanor"}};
    const Case french[] = {{ui::mtError, false, "Erreur"},
                           {ui::mtWarning, false, "Avertissement"},
                           {ui::mtConfirmation, false, "Confirmation"},
                           {ui::mtCustom, true, "Selvanor"}};
    // The hook is shared by the whole program and the one set below refers to a table local to
    // this test, so the earlier hook is put back at the end.
    auto saved = ui::Application::MessageTitle;
    for (bool fr : {false, true}) {
        ui::Application::MessageTitle = [fr, &french](const ui::MessageBoxRequest& box) -> std::string {
            // An empty answer leaves the choice to the driver, which then uses its English titles;
            // the first round checks these.
            if (!fr) return {};
            for (const Case& c : french)
                if (c.Type == box.Type && c.Plain == box.Plain) return c.Title;
            return {};
        };
        // Both tables have the same number of rows. This keeps the conditional expression an array
        // that the loop can run over; a row added to one must be added to the other.
        for (const Case& c : fr ? french : cases) {
            QString title;
            int width = 0;
            When([] { return ActiveMessageBox() != nullptr; },
                 [&] {
                     QMessageBox* box = ActiveMessageBox();
                     title = box->windowTitle();
                     width = box->width();
                     box->button(QMessageBox::Ok)->click();
                 });
            ui::App().MessageBox({"OK", c.Type, ui::mbOK, c.Plain, {}});
            EXPECT_EQ(title.toStdString(), c.Title);
            // The width needed is measured in bold, which is wider than the normal font, and has
            // the room for the title bar's frame added. The box itself only holds "OK", so its
            // text would not make it wide enough for a long title.
            QFont bold = QApplication::font();
            bold.setBold(true);
            EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + ui_qt::QtDriver::MessageTitleFrame)
                << c.Title;
        }
    }
    ui::Application::MessageTitle = saved;
}

// The buttons of a message box read in the program's language, as its text does: a French question is
// answered "Oui" or "Non", not with Qt's English captions.
TEST_F(QtFrontEnd, MessageBoxButtonsFollowTheLanguage) {
    // Called once before the first box opens; from then on only Language changes between the
    // cases, so the captions have to be chosen anew for each box.
    InstallLanguageErrorText();
    struct Case {
        int Language;
        unsigned Buttons;
        std::vector<std::string> Captions; // in the order Qt lays them out, accelerators left out
    };
    const Case cases[] = {{0, ui::mbYesNoCancel, {"Yes", "No", "Cancel"}},
                          {1, ui::mbYesNoCancel, {"Oui", "Non", "Annuler"}},
                          {1, ui::mbYesNo, {"Oui", "Non"}},
                          {1, ui::mbAbortRetryIgnore, {"Abandonner", "Réessayer", "Ignorer"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Captions.front());
        Language = c.Language;
        std::vector<std::string> shown;
        When([] { return ActiveMessageBox() != nullptr; },
             [&] {
                 QMessageBox* box = ActiveMessageBox();
                 // Qt keeps the accelerator as an ampersand inside the caption. It is removed so
                 // that the words alone are compared, whichever letter is marked.
                 for (QAbstractButton* b : box->buttons())
                     shown.push_back(b->text().remove(u'&').toStdString());
                 // Escape only closes the box so that MessageDlg can return; its result is not
                 // looked at here.
                 PressKey(box, Qt::Key_Escape);
             });
        ui::MessageDlg("?", ui::mtConfirmation, c.Buttons);
        // Compared without regard to order, because QMessageBox arranges its buttons after the
        // conventions of the platform's style.
        EXPECT_THAT(shown, testing::UnorderedElementsAreArray(c.Captions));
    }
    // Language is a global that the other tests read too, so it is set back to English.
    Language = 0;
}

// Qt breaks a long line at its own break points, within a quoted value too ('"x.' / '00"'): the box shows
// the lines broken at blanks outside quoted values, each whole within the box, so that Qt breaks none.
TEST_F(QtFrontEnd, AMessageBreaksItsLinesOnlyOutsideQuotedValues) {
    // The text holds the awkward cases: a quoted path, a quoted value with a point in it, one in
    // French quotation marks with blanks inside, and one in plain quotes with a blank inside. A
    // break at just any blank could split the last two.
    const std::string text =
        "\"/home/user/Selvanor/DATA/Wageningen.PLU\", ligne 1234: la valeur \"x.00\" n'est pas un nombre, "
        "et la valeur « 3 mai 2001 » n'est pas une date; la valeur \"12.5 mm.00\" n'en est pas une non plus";
    QStringList lines;
    int labelWidth = 0;
    QFont font;
    When([] { return ActiveMessageBox() != nullptr; },
         [&] {
             QMessageBox* box = ActiveMessageBox();
             // The text label inside a QMessageBox is found by the object name Qt gives it. If it
             // is not found, lines stays empty and the size check after the dialog fails instead
             // of the test reading a null pointer.
             if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                 lines = label->text().split(u'\n');
                 labelWidth = label->contentsRect().width();
                 font = label->font();
             }
             box->button(QMessageBox::Ok)->click();
         });
    ui::MessageDlg(text, ui::mtError, ui::mbOK);
    ASSERT_GT(lines.size(), 2) << "the text was not broken into lines";
    // Each break takes the place of exactly one blank, so joining the lines with blanks must give
    // back the text sent; a lost or doubled character would show here.
    EXPECT_EQ(lines.join(u' ').toStdString(), text) << "lines break at a single blank and lose nothing";
    const QFontMetricsF metrics(font);
    for (const QString& line : lines) {
        EXPECT_LE(metrics.horizontalAdvance(line), labelWidth)
            << line.toStdString() << ": Qt breaks it again";
        // An even number of plain quotes on a line means that no quoted value was left open at its
        // end. The French marks have an opening and a closing form, so the two are counted against
        // each other.
        EXPECT_EQ(line.count(u'"') % 2, 0) << line.toStdString();
        EXPECT_EQ(line.count(u'«'), line.count(u'»')) << line.toStdString();
    }
}

// A quoted path wider than the screen cannot stand whole on one line: it is broken rather than cut at
// the screen's edge, and the box and its text stay on the screen.
TEST_F(QtFrontEnd, AMessageWithAValueWiderThanTheScreenShowsAllOfIt) {
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    std::string path = "/home/user";
    // The path grows by whole folder names until it is at least twice as wide as the screen in the
    // application's font, so the case holds for whatever screen and font the test runs with.
    while (QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromStdString(path)) <
           2 * screen.width())
        path += "/folder_of_the_field_trials";
    const std::string text = "\"" + path + "/Rain.PLU\", line 12: \"x.00\" is not a number";
    QRect boxRect, labelRect;
    When([] { return ActiveMessageBox() != nullptr; },
         [&] {
             QMessageBox* box = ActiveMessageBox();
             boxRect = box->geometry();
             if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                 labelRect = QRect(label->mapTo(box, QPoint(0, 0)), label->size());
             box->button(QMessageBox::Ok)->click();
         });
    ui::MessageDlg(text, ui::mtError, ui::mbOK);
    // An empty rectangle would mean that the label was not found, and the comparisons after it
    // would then pass without having checked anything.
    ASSERT_FALSE(labelRect.isEmpty());
    EXPECT_LE(boxRect.width(), screen.width());
    EXPECT_LT(labelRect.right(), boxRect.width()) << "the text runs out of the box";
}

TEST_F(QtFrontEnd, AnExceptionInAHandlerIsShownAndTheWindowGoesOn) {
    Demo form;
    // The exception leaves the handler in the middle of a Qt click. It has to be caught before it
    // gets into Qt's own code, and be turned into a message that names the file.
    form.Ok.OnClick = [](ui::Control&) { throw rt::InOutError("DATA/X.CRO", 3, "not a number"); };
    form.Show();
    QString shown;
    // The click on OK returns only after the error message has been answered, so the answer must
    // be waiting before the click is made.
    When([] { return ActiveMessageBox() != nullptr; },
         [&] {
             shown = ActiveMessageBox()->text();
             ActiveMessageBox()->button(QMessageBox::Ok)->click();
         });
    Widget<QAbstractButton>(form.Ok)->click();
    EXPECT_THAT(shown.toStdString(), testing::HasSubstr("X.CRO"));
    EXPECT_TRUE(form.Showing());
}

TEST_F(QtFrontEnd, ControlsMadeOrRemovedWhileShowingGetOrLoseTheirWidgets) {
    Demo form;
    form.Show();
    // Held by a pointer so that the label can be destroyed while the form is still showing, which
    // a member of Demo cannot be.
    auto extra = std::make_unique<ui::Label>(&form.Frame, "Extra");
    extra->SetCaption("Added");
    driver.Synchronise();
    auto* label = Widget<QLabel>(*extra);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Added");
    EXPECT_EQ(label->parentWidget(), driver.WidgetOf(form.Frame));
    extra.reset();
    driver.Synchronise();
    // Widgets given to deleteLater go only when their deferred delete events are handled, and no
    // event loop runs here. Without this call the search by name could still find the old label.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(driver.WindowOf(form)->findChild<QLabel*>("Extra"), nullptr);
    Widget<QAbstractButton>(form.Irrigated)->click();
    EXPECT_TRUE(form.Irrigated.Checked()) << "the rebuilt widgets still work";
}

TEST_F(QtFrontEnd, ALongLineInALabelOfFixedWidthEndsInAnEllipsisAndAGroupBoxHidesWhatLiesUnder) {
    Demo form;
    ui::Label description{&form, "Description"};
    // With AutoSize off the label keeps its 120 pixels, and a text too long for them must be cut
    // to fit, ellipsis included. The label below keeps AutoSize and is given a width of 0, so the
    // width it has later comes from its text.
    description.AutoSize = false;
    description.SetBounds(10, 380, 120, 14);
    description.SetCaption("A description far too long for the room the window gives it");
    ui::Label sized{&form, "Sized"};
    sized.SetCaption("Sized to its text");
    sized.SetBounds(10, 400, 0, 0);
    form.Show();
    driver.Synchronise();
    const QString shown = Widget<QLabel>(description)->text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(QFontMetrics(Widget<QLabel>(description)->font()).horizontalAdvance(shown), 120);
    EXPECT_EQ(Widget<QLabel>(sized)->text(), "Sized to its text") << "a label that sizes itself shows it all";
    EXPECT_GT(sized.Width, 0);
    EXPECT_FALSE(driver.WidgetOf(form.Frame)->autoFillBackground()) << "a group box alone shows its parent";
    // Placed 10 pixels inside the grid's corner so that the two overlap. Frame ends at y = 220,
    // above the grid that starts at 236, so it covers nothing and needs no background of its own.
    ui::GroupBox over{&form, "Over"};
    over.SetBounds(form.Grid.Left + 10, form.Grid.Top + 10, 100, 60);
    driver.Synchronise();
    EXPECT_TRUE(driver.WidgetOf(over)->autoFillBackground()) << "one laid over a grid hides it";
}

// As in the toolkit the windows are written for, painted controls lie beneath the windowed controls of
// their parent, whatever order they were made in, and one without a click handler lets a click through to
// what lies under it; one with a handler takes the clicks on it where no windowed control lies over it.
TEST_F(QtFrontEnd, PaintedControlsLieBeneathTheWindowedOnesAndLetClicksThrough) {
    struct Stack : ui::Form {
        Stack() : Form("Stack") {
            SetBounds(0, 0, 420, 220);
            Calibrate.SetBounds(20, 20, 100, 26);
            Frame.SetBounds(16, 16, 108, 34); // around the button
            Frame.Brush.Style = ui::bsClear;
            Considered.SetBounds(20, 70, 120, 20);
            Considered.SetCaption("Considered");
            Note.AutoSize = false;
            // Covers the whole check box, from 10,66 to 210,94 against 20,70 to 140,90, and is
            // made after it. Drawn in the order they were made, it would lie on top and take the
            // click.
            Note.SetBounds(10, 66, 200, 28);
            Note.Hint = "What the note says";
            Name.SetBounds(20, 120, 120, 21);
            // Lies over the middle of the Name field, where the test clicks. Although it has a
            // handler and is made later, the windowed field is above it, so the log must read
            // "name" and not "mark".
            Mark.SetBounds(60, 116, 30, 30);
            Chart.SetBounds(220, 20, 180, 120);
            // The line starts 80 pixels from the chart's left edge, just where the chart is
            // clicked. It has no handler, so the click must reach the chart with the chart's own
            // coordinates, 80,30.
            Line.SetBounds(300, 20, 2, 120); // down the middle of the chart
            Line.Shape = ui::bsLeftLine;
            Dot.SetBounds(20, 170, 20, 20);
        }
        ui::Button Calibrate{this, "Calibrate"};
        ui::Shape Frame{this, "Frame"};
        ui::CheckBox Considered{this, "Considered"};
        ui::Label Note{this, "Note"};
        ui::Edit Name{this, "Name"};
        ui::Shape Mark{this, "Mark"};
        ui::Image Chart{this, "Chart"};
        ui::Bevel Line{this, "Line"};
        ui::Shape Dot{this, "Dot"};
    } form;
    std::vector<std::string> log;
    form.Calibrate.OnClick = [&](ui::Control&) { log.push_back("calibrate"); };
    form.Name.OnClick = [&](ui::Control&) { log.push_back("name"); };
    form.Mark.OnClick = [&](ui::Control&) { log.push_back("mark"); };
    form.Chart.OnMouseDown = [&](ui::Control&, int x, int y) {
        log.push_back("chart " + std::to_string(x) + "," + std::to_string(y));
    };
    form.Dot.OnClick = [&](ui::Control&) { log.push_back("dot"); };
    form.Show();
    driver.Synchronise();
    QWidget* window = driver.WindowOf(form);
    QApplication::setActiveWindow(window);
    const auto click = [&](ui::Control& c, QPoint at) {
        QWidget* w = driver.WidgetOf(c);
        // The click is sent to the native window and not to the widget, so that Qt itself finds
        // out which widget lies on top at that point. Sent to the widget, it would arrive whatever
        // covered it.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, w->mapTo(window, at));
        // Far enough apart in time that no two clicks make a double click.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
    };
    const auto centre = [&](ui::Control& c) { return driver.WidgetOf(c)->rect().center(); };
    click(form.Calibrate, centre(form.Calibrate));
    click(form.Considered, centre(form.Considered));
    click(form.Name, centre(form.Name));
    click(form.Chart, QPoint(80, 30));
    click(form.Dot, centre(form.Dot));
    EXPECT_THAT(log, ElementsAre("calibrate", "name", "chart 80,30", "dot"))
        << "the frame, the note, the mark and the line leave the clicks to what lies under them";
    EXPECT_TRUE(form.Considered.Checked());
    // The note's hint still shows where the note lies clear of the check box.
    QWidget* client = driver.WidgetOf(form);
    // The point 180,4 in the note is 190,70 on the form, to the right of the check box that ends
    // at x = 140.
    const QPoint clear = driver.WidgetOf(form.Note)->mapTo(client, QPoint(180, 4));
    // childAt gives null where no child widget takes the mouse. The form's own widget then gets
    // the help event, and has to find the hint of the painted control that lies there.
    QWidget* under = client->childAt(clear);
    if (!under) under = client;
    QHelpEvent help(QEvent::ToolTip, under->mapFrom(client, clear), client->mapToGlobal(clear));
    QApplication::sendEvent(under, &help);
    EXPECT_EQ(QToolTip::text().toStdString(), "What the note says");
    // The tool tip belongs to the whole application, so it is closed here and not left for the
    // tests that follow.
    QToolTip::hideText();
}

TEST_F(QtFrontEnd, RepaintsDuringALongHandlerAreSpacedOut) {
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    // The driver reads the time from a variable of the test, so the spacing of repaints is tested
    // by moving that variable on, without real waiting.
    driver.SetClock([&] { return now; });
    Demo form;
    form.Show();
    auto* label = Widget<QLabel>(form.NameLabel);
    form.NameLabel.SetCaption("Day 1");
    ui::App().ProcessMessages();
    EXPECT_EQ(label->text(), "Day 1");
    form.NameLabel.SetCaption("Day 2");
    now += std::chrono::milliseconds(10);
    ui::App().ProcessMessages();
    EXPECT_EQ(label->text(), "Day 1") << "too soon after the last repaint";
    // Together with the 10 ms before, 40 ms have now passed since "Day 1" was painted, and "Day 2"
    // may show.
    now += std::chrono::milliseconds(30);
    ui::App().ProcessMessages();
    EXPECT_EQ(label->text(), "Day 2");

    // The window was up to date when an input began: a handler's first repaint comes a frame after it, so
    // that a handler over within a frame is painted once, at its end.
    now += std::chrono::hours(1);
    std::vector<QString> shown;
    // The input begins at 0 ms. Day 3 is set at 0 and Day 4 at 20, both too early, so the label
    // still reads "Day 2"; Day 5 comes at 40 and is painted at once.
    driver.Dispatch([&] {
        for (int day = 3; day <= 5; ++day) {
            form.NameLabel.SetCaption("Day " + std::to_string(day));
            ui::App().ProcessMessages();
            shown.push_back(label->text());
            now += std::chrono::milliseconds(20);
        }
    });
    EXPECT_THAT(shown, testing::ElementsAre("Day 2", "Day 2", "Day 5"));
    EXPECT_EQ(label->text(), "Day 5");
}

// A repaint during a long handler draws what changed: a chart whose drawing did not change is not painted
// again when a caption beside it changes; one that was drawn on, or cleared and drawn anew with as many
// operations, is.
TEST_F(QtFrontEnd, AChartIsPaintedAgainOnlyWhenItsDrawingChanged) {
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++paints;
            // False lets the event go on to the widget: the paints are counted, not swallowed.
            return false;
        }
    } count;
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    // Each reading of the clock moves it on by 40 ms, so the spacing of repaints does not hold one
    // back, and a count of 0 means that the chart had no need of painting.
    driver.SetClock([&] { return now += std::chrono::milliseconds(40); });
    Demo form;
    form.Chart.Canvas.MoveTo(10, 40);
    form.Chart.Canvas.LineTo(180, 40);
    driver.Dispatch([&] { form.Show(); });
    // Lets the first painting of the new window happen before the counter is attached, so that it
    // is not counted.
    QCoreApplication::processEvents();
    driver.WidgetOf(form.Chart)->installEventFilter(&count);
    // Starts the count afresh, asks for a repaint as a long handler does, then lets Qt deliver the
    // paint events that are still waiting, so the result belongs to this step alone.
    auto repaint = [&] {
        count.paints = 0;
        ui::App().ProcessMessages();
        QCoreApplication::processEvents();
        return count.paints;
    };

    form.NameLabel.SetCaption("Day 2");
    EXPECT_EQ(repaint(), 0) << "only the caption changed";
    EXPECT_EQ(Widget<QLabel>(form.NameLabel)->text(), "Day 2");

    form.Chart.Canvas.LineTo(180, 80);
    EXPECT_EQ(repaint(), 1) << "a day drawn";
    EXPECT_EQ(repaint(), 0) << "nothing drawn since";

    // The same number of operations, drawn anew from a clear list.
    form.Chart.Picture.Ops.clear();
    form.Chart.Canvas.MoveTo(10, 60);
    form.Chart.Canvas.LineTo(180, 60);
    EXPECT_EQ(repaint(), 1) << "a drawing started afresh";

    form.Progress.SetProgress(form.Progress.Progress() + 10);
    EXPECT_EQ(repaint(), 0) << "the gauge beside it moved";
    driver.Dispatch([&] { form.Hide(); });
}

TEST_F(QtFrontEnd, TextIsMeasuredWithTheRealFont) {
    ui::TFont font;
    int narrow = driver.TextWidth(font, "iiii");
    int wide = driver.TextWidth(font, "WWWW");
    EXPECT_LT(narrow, wide);
    // Both kinds of line end separate lines. The width is that of "WWWW" alone, so the lines are
    // not added up and the carriage return is not measured as a character.
    EXPECT_EQ(driver.TextWidth(font, "iiii\nWWWW\r\nii"), wide) << "the widest line";
    ui::TFont bold = font;
    bold.Style = ui::fsBold;
    EXPECT_GT(driver.TextWidth(bold, "WWWW"), wide);
    EXPECT_GT(driver.TextHeight(font), 0);
    ui::Form form("Sized");
    ui::Label label{&form, "Label"};
    label.SetCaption("WWWW");
    // The label has not been shown at this point: its width was set when the caption was, with the
    // same measurement that the driver gives the test.
    EXPECT_EQ(label.Width, wide) << "labels size themselves with the driver's metrics";
}

TEST_F(QtFrontEnd, AFormIsSavedAsAPicture) {
    test::ProgramFolder folder;
    Demo form;
    form.Chart.Canvas.Pen.Color = ui::clNavy;
    form.Chart.Canvas.MoveTo(0, 10);
    form.Chart.Canvas.LineTo(190, 10);
    std::string path = folder.Path("OUTP/demo.png");
    // The form is saved without having been shown by the test, so SavePng has to make its widgets
    // and bring them up to date by itself.
    driver.SavePng(form, path);
    QImage saved(QString::fromStdString(path));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(640, 460));
    // The line runs along y = 10 of the chart, so the point 50,10 lies on it once it is moved to
    // the window's coordinates.
    QPoint at = driver.WidgetOf(form.Chart)->mapTo(driver.WindowOf(form), QPoint(50, 10));
    EXPECT_EQ(saved.pixelColor(at).rgb() & 0xFFFFFF, 0x000080u);
    // A folder that is not there yet is made: the picture is often asked for from a window's work.
    EXPECT_NO_THROW(driver.SavePng(form, folder.Path("NOSUCH/sub/demo.png")));
    EXPECT_FALSE(QImage(QString::fromStdString(folder.Path("NOSUCH/sub/demo.png"))).isNull());
    // A place where no file can be written is still an error.
    folder.Write("OUTP/plain", "a file, not a folder\n");
    EXPECT_THROW(driver.SavePng(form, folder.Path("OUTP/plain/demo.png")), rt::InOutError);
    if (const char* keep = std::getenv("SELVANOR_KEEP_PNG")) driver.SavePng(form, keep);
}

} // namespace
