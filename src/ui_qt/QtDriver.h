#pragma once
// The Qt front end: shows any ui::Form as a real window and feeds what the person does back into the
// toolkit's user actions.
//
// One generic mapping serves every window: each control kind has a Qt widget counterpart placed at the
// control's bounds inside its parent's widget. The model stays the truth. After every input handled
// (Dispatch) the showing forms are brought up to date from their controls; a Qt input never changes a
// control itself, it calls the user action (Click, TypeText, Pick, SelectCell, EditCell, SelectTab,
// CloseByUser, ClickUp, ...) that a test would call.
//
// A program's main():
//     QApplication qt(argc, argv);
//     ui_qt::QtDriver driver;          // becomes the application's driver
//     CreateAllForms();
//     return driver.Run(*OpenMenu);    // shows the first window; returns when the program ends
#include "ui/Ui.h"

#include <QFontMetrics>
#include <QImage>
#include <QRect>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QEventLoop;
class QObject;
class QWidget;

namespace ui_qt {

namespace detail {
class FormWindow;
class FocusWatcher;
} // namespace detail

class QtDriver : public ui::Driver {
public:
    // Room a message box keeps beside its title for the window frame's icon and buttons (pixels).
    static constexpr int MessageTitleFrame = 150;
    // A QApplication must exist. The driver installs itself as the application's driver and gives
    // back the previous one when destroyed.
    QtDriver();
    ~QtDriver() override;
    QtDriver(const QtDriver&) = delete;
    QtDriver& operator=(const QtDriver&) = delete;

    // ui::Driver. RunModal runs a nested event loop until the form no longer shows.
    void RunModal(ui::Form& form) override;
    int ShowMessageBox(const ui::MessageBoxRequest& box) override;
    int TextWidth(const ui::TFont& font, std::string_view text) override;
    int TextHeight(const ui::TFont& font) override;
    // Repaints the showing forms at most about 30 times a second; in between it returns at once, so a
    // loop over many days calling it is not slowed down.
    void ProcessMessages() override;
    void FormShown(ui::Form& form) override;
    void FormHidden(ui::Form& form) override;
    void CursorChanged(ui::TCursor cursor) override;

    // Shows `mainForm` as the program's main window and handles input until the program terminates or
    // no form is showing any more.
    int Run(ui::Form& mainForm);

    // Handles one input of the person: typed text not yet passed on is delivered first, then `input`
    // runs (an exception escaping it is shown as an error message), then the showing forms are
    // brought up to date. Qt input ignored while the widgets are being brought up to date.
    void Dispatch(const std::function<void()>& input);
    // Brings what shows of every showing form's window up to date (what lies in a hidden control or an
    // inactive page when it shows) and hides the windows of forms no longer showing.
    void Synchronise();
    bool Synchronising() const { return syncing_; }

    // The window of a form and the widget of a control (built on first use, also for a form never
    // shown; they show the model as of the last input handled). The form's own widget is its client area
    // inside the window. Tests look into the widget tree through these.
    QWidget* WindowOf(ui::Form& form);
    QWidget* WidgetOf(ui::Control& control);
    // The part of the screen that windows keep to: a window whose form is larger shows the form in a
    // scrolled area. The available area of the primary screen unless set (tests set their own).
    QRect ScreenArea() const;
    void SetScreenArea(std::optional<QRect> area);
    // What the window frame (title bar and borders) adds to a window's size.
    QSize FrameAllowance(const QWidget& window) const;
    // The whole form as it would look on screen (also when it is not showing, and also the part of a
    // form that a small screen leaves to be scrolled to).
    QImage Render(ui::Form& form);
    // Saves Render(form) as a PNG, making its folder when there is none; raises rt::InOutError when the
    // file cannot be written.
    void SavePng(ui::Form& form, const std::string& path);

    // The clock that paces ProcessMessages (tests set their own).
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    void SetClock(Clock clock) { clock_ = std::move(clock); }

private:
    friend class detail::FocusWatcher;
    ui::Driver* previous_;
    std::map<const ui::Form*, std::unique_ptr<detail::FormWindow>> windows_;
    struct ModalLoop {
        ui::Form* Form;
        QEventLoop* Loop;
    };
    std::vector<ModalLoop> modalLoops_;
    QEventLoop* mainLoop_ = nullptr;
    std::unique_ptr<QObject> focusWatcher_;
    std::unique_ptr<QObject> doubleClickWatcher_;
    bool syncing_ = false;
    bool overrideCursor_ = false;
    Clock clock_;
    std::chrono::steady_clock::time_point lastRepaint_{};
    // When the input in hand began: the window was up to date then, and a handler that ends within a frame
    // is painted once, at its end.
    std::chrono::steady_clock::time_point inputStart_{};
    const ui::Form* activeShown_ = nullptr;
    std::optional<QRect> screenArea_;
    // The metrics of each font measured with, made once (a font and its metrics take longer to make than
    // the measure of a short text), and the widths of the texts measured with it: charts measure the same
    // names every day of a run, and windows set their captions over and over.
    struct FontMeasures {
        std::string Name;
        int Size;
        unsigned Style;
        QFontMetrics Metrics;
        int Height;
        std::unordered_map<std::string, int> Widths;
    };
    std::deque<FontMeasures> measures_;

    FontMeasures& Measures(const ui::TFont& font);
    detail::FormWindow& Window(ui::Form& form);
    detail::FormWindow* FindWindow(const QWidget* widget) const;
    void BringToFront(detail::FormWindow& window);
    void SyncWindow(detail::FormWindow& window);
    void FlushTypedText();
    void DropWindowsOfDestroyedForms();
    void EndMainLoopIfDone();
};

} // namespace ui_qt
