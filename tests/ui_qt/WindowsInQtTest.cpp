// Real windows driven through the Qt front end's own input path: mouse clicks and key presses go to the
// widgets as a person's would, and the windows answer as they do on screen.
#include "climate/windows/ClimateForms.h"
#include "climate/windows/ParamRain.h"
#include "climate/windows/SeriesEditor.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "shell/Select.h"
#include "shell/ShellForms.h"
#include "support/ProgramFolder.h"
#include "ui_qt/QtDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class QtWindows : public testing::Test {
protected:
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;

    // Runs `act` once the modal `form` shows, then makes sure the form is closed, so that a fault fails
    // the test instead of hanging it.
    void WhileShowing(ui::Form& form, std::function<void()> act) {
        bool done = false;
        std::function<void(int)> poll = [&](int triesLeft) {
            QTimer::singleShot(10, [&, triesLeft] {
                QWidget* w = driver.WindowOf(form);
                if (form.Showing() && w->isVisible()) {
                    QApplication::setActiveWindow(w);
                    act();
                    done = true;
                    if (form.Showing()) form.CloseByUser();
                } else if (triesLeft > 0) {
                    poll(triesLeft - 1);
                } else {
                    form.CloseByUser();
                }
            });
        };
        poll(300);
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

} // namespace
