#include "ui_qt/QtDriver.h"

#include "runtime/InOutError.h"
#include "ui_qt/FormWindow.h"
#include "ui_qt/Painting.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpacerItem>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace ui_qt {

namespace detail {

// Tab out of a control is the person leaving it: the control's OnExit runs (and may take the focus
// back). Leaving a memo also passes on what was typed in it.
class FocusWatcher : public QObject {
public:
    explicit FocusWatcher(QtDriver& driver) : driver_(driver) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusOut || driver_.Synchronising() || !watched->isWidgetType())
            return false;
        Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        bool tab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        if (!tab && reason != Qt::MouseFocusReason && reason != Qt::ShortcutFocusReason) return false;
        auto* widget = static_cast<QWidget*>(watched);
        FormWindow* window = driver_.FindWindow(widget);
        if (!window) return false;
        ui::Control* control = window->ControlOf(widget);
        if (!control) return false;
        const ui::Form* form = &window->Form();
        // After the focus change is complete, not in the middle of it.
        QTimer::singleShot(0, window, [this, window, form, control, tab] {
            if (driver_.FindWindow(window) != window || !window->WidgetOf(control)) return;
            driver_.Dispatch([window, form, control, tab] {
                if (tab && form->ActiveControl() == control && !control->Leave()) window->RefreshFocus();
            });
        });
        return false;
    }

private:
    QtDriver& driver_;
};

// The second click of a double click belongs to the control the first one was aimed at. When the first
// click made another control appear under the mouse (a list opened over the grid clicked), the second
// press, its double click and its release are dropped: they would otherwise pick in the new control
// what the person never aimed at.
class DoubleClickWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease)
            return false;
        // Seen once per press, where the platform delivers it, before it is routed to a control.
        if (!watched->isWindowType()) return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (dropping_) {
            if (type == QEvent::MouseButtonRelease) dropping_ = false;
            return true;
        }
        if (type != QEvent::MouseButtonPress || mouse->button() != Qt::LeftButton) return false;
        QWidget* target = TargetOf(static_cast<QWindow*>(watched), mouse->globalPosition().toPoint());
        const QStyleHints* hints = QGuiApplication::styleHints();
        const bool second =
            last_.Target && mouse->timestamp() >= last_.Time &&
            mouse->timestamp() - last_.Time <= static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
            (mouse->globalPosition().toPoint() - last_.At).manhattanLength() <=
                hints->mouseDoubleClickDistance();
        if (second && target != last_.Target.data()) {
            last_ = {};
            dropping_ = true;
            return true;
        }
        // A press that ends a double click starts no new one.
        last_ = second ? Press{} : Press{target, mouse->timestamp(), mouse->globalPosition().toPoint()};
        return false;
    }

private:
    struct Press {
        QPointer<QWidget> Target;
        quint64 Time = 0;
        QPoint At;
    };
    Press last_;
    bool dropping_ = false;

    static QWidget* TargetOf(QWindow* window, QPoint global) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window) {
                QWidget* child = top->childAt(top->mapFromGlobal(global));
                return child ? child : top;
            }
        return nullptr;
    }
};

} // namespace detail

using detail::FormWindow;

QtDriver::QtDriver() {
    if (!QApplication::instance()) throw std::logic_error("the Qt front end needs a QApplication");
    // Windows are hidden, not closed, when their forms stop showing; the program decides when it ends.
    QApplication::setQuitOnLastWindowClosed(false);
    clock_ = [] { return std::chrono::steady_clock::now(); };
    focusWatcher_ = std::make_unique<detail::FocusWatcher>(*this);
    QApplication::instance()->installEventFilter(focusWatcher_.get());
    doubleClickWatcher_ = std::make_unique<detail::DoubleClickWatcher>();
    QApplication::instance()->installEventFilter(doubleClickWatcher_.get());
    previous_ = ui::App().SetDriver(this);
}

QtDriver::~QtDriver() {
    if (QApplication::instance()) {
        QApplication::instance()->removeEventFilter(focusWatcher_.get());
        QApplication::instance()->removeEventFilter(doubleClickWatcher_.get());
    }
    ui::App().HideAll();
    ui::App().SetDriver(previous_);
    if (overrideCursor_) QApplication::restoreOverrideCursor();
    windows_.clear();
}

// ------------------------------------------------------------------------------------------- Windows

FormWindow& QtDriver::Window(ui::Form& form) {
    auto it = windows_.find(&form);
    if (it != windows_.end() && it->second->Matches()) return *it->second;
    if (it == windows_.end())
        it = windows_.emplace(&form, std::make_unique<FormWindow>(*this, form)).first;
    else
        it->second->Rebuild();
    SyncWindow(*it->second);
    return *it->second;
}

void QtDriver::BringToFront(FormWindow& window) {
    // Without a screen there is no stacking to change (and the platform says so on every call).
    static const bool screenless = QGuiApplication::platformName() == QLatin1String("offscreen") ||
                                   QGuiApplication::platformName() == QLatin1String("minimal");
    if (!screenless) window.raise();
    window.activateWindow();
}

FormWindow* QtDriver::FindWindow(const QWidget* widget) const {
    if (!widget) return nullptr;
    const QWidget* top = widget->window();
    for (const auto& [form, window] : windows_)
        if (window.get() == top) return window.get();
    return nullptr;
}

void QtDriver::DropWindowsOfDestroyedForms() {
    const auto& forms = ui::App().Forms();
    for (auto it = windows_.begin(); it != windows_.end();) {
        if (std::find(forms.begin(), forms.end(), it->first) != forms.end()) {
            ++it;
            continue;
        }
        // Deferred: an input of that window may be on its way out of the call stack.
        FormWindow* window = it->second.release();
        window->Retire();
        window->deleteLater();
        it = windows_.erase(it);
    }
}

void QtDriver::SyncWindow(FormWindow& window) {
    bool was = syncing_;
    syncing_ = true;
    try {
        window.Sync();
    } catch (...) {
        syncing_ = was;
        throw;
    }
    syncing_ = was;
}

void QtDriver::Synchronise() {
    if (syncing_) return;
    syncing_ = true;
    try {
        DropWindowsOfDestroyedForms();
        for (ui::Form* form : ui::App().Forms()) {
            if (form->Showing()) {
                FormWindow& window = Window(*form);
                // A page or panel out of sight is brought up to date when it shows: a run fills dozens of
                // fields on pages nobody looks at, and setting each on its widget costs more than the day.
                window.Sync(true);
                if (window.isHidden()) window.show();
            } else if (auto it = windows_.find(form); it != windows_.end() && !it->second->isHidden()) {
                it->second->hide();
            }
        }
        ui::Form* active = ui::App().ActiveForm();
        if (active != activeShown_) {
            activeShown_ = active;
            if (active) {
                BringToFront(Window(*active));
            }
        }
    } catch (const std::exception& e) {
        qWarning("Selvanor: a window could not be brought up to date: %s", e.what());
    }
    syncing_ = false;
}

void QtDriver::FlushTypedText() {
    for (auto& [form, window] : windows_)
        window->Flush();
}

void QtDriver::Dispatch(const std::function<void()>& input) {
    if (syncing_) return;
    inputStart_ = clock_();
    ui::App().Guard([&] {
        FlushTypedText();
        input();
    });
    Synchronise();
    EndMainLoopIfDone();
}

void QtDriver::EndMainLoopIfDone() {
    if (!mainLoop_) return;
    const auto& forms = ui::App().Forms();
    bool showing = std::any_of(forms.begin(), forms.end(), [](const ui::Form* f) { return f->Showing(); });
    if (ui::App().Terminated() || !showing) mainLoop_->quit();
}

QWidget* QtDriver::WindowOf(ui::Form& form) {
    return &Window(form);
}

QWidget* QtDriver::WidgetOf(ui::Control& control) {
    ui::Form* form = control.OwnerForm();
    if (!form) return nullptr;
    return Window(*form).WidgetOf(&control);
}

QImage QtDriver::Render(ui::Form& form) {
    FormWindow& window = Window(form);
    SyncWindow(window);
    return window.ClientArea()->grab().toImage();
}

QRect QtDriver::ScreenArea() const {
    if (screenArea_) return *screenArea_;
    if (QScreen* screen = QGuiApplication::primaryScreen()) return screen->availableGeometry();
    return QRect(0, 0, 1024, 768);
}

void QtDriver::SetScreenArea(std::optional<QRect> area) {
    screenArea_ = area;
    DropWindowsOfDestroyedForms();
    for (auto& [form, window] : windows_)
        SyncWindow(*window);
}

QSize QtDriver::FrameAllowance(const QWidget& window) const {
    // Known once the window manager has framed a showing window; before that, room for a usual frame.
    if (window.isVisible() && window.frameGeometry().size() != window.size())
        return window.frameGeometry().size() - window.size();
    static const bool screenless = QGuiApplication::platformName() == QLatin1String("offscreen") ||
                                   QGuiApplication::platformName() == QLatin1String("minimal");
    return screenless && !screenArea_ ? QSize(0, 0) : QSize(16, 40);
}

void QtDriver::SavePng(ui::Form& form, const std::string& path) {
    // Pictures are asked for into folders named from outside (an environment variable): a folder not yet
    // there is made rather than failing whatever window work asked for the picture.
    const QString file = ToQString(path);
    QDir().mkpath(QFileInfo(file).absolutePath());
    // A fast compression: a form's picture is written often (every look a test takes) and read
    // rarely, and its size hardly matters.
    if (!Render(form).save(file, "PNG", 80)) throw rt::InOutError(path, 0, "cannot write the picture");
}

// ------------------------------------------------------------------------------------------ ui::Driver

void QtDriver::FormShown(ui::Form& form) {
    bool was = syncing_;
    syncing_ = true;
    DropWindowsOfDestroyedForms();
    FormWindow& window = Window(form);
    window.PrepareShowing();
    window.show();
    BringToFront(window);
    activeShown_ = &form;
    syncing_ = was;
}

void QtDriver::FormHidden(ui::Form& form) {
    if (auto it = windows_.find(&form); it != windows_.end()) {
        bool was = syncing_;
        syncing_ = true;
        it->second->hide();
        syncing_ = was;
    }
    for (const ModalLoop& loop : modalLoops_)
        if (loop.Form == &form) loop.Loop->quit();
    EndMainLoopIfDone();
}

void QtDriver::RunModal(ui::Form& form) {
    if (!form.Showing()) return;
    Synchronise();
    QEventLoop loop;
    modalLoops_.push_back({&form, &loop});
    if (form.Showing()) loop.exec(QEventLoop::DialogExec);
    std::erase_if(modalLoops_, [&](const ModalLoop& l) { return l.Loop == &loop; });
}

namespace {

// Qt breaks a line of a message wherever its own rules allow, within a quoted value too ('"x.' / '00"').
// The box gets its lines already broken as the program breaks them, at a width that keeps it as narrow as
// Qt would, and a text as wide as its widest line, so that Qt never breaks a line again.
void BreakMessageLines(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return;
    const QFontMetricsF metrics(label->font());
    const auto measure = [&metrics](std::string_view piece) {
        return static_cast<int>(std::ceil(metrics.horizontalAdvance(ToQString(std::string(piece)))));
    };
    // Qt widens a box up to half the screen, at most 500 pixels, before it wraps; the icon and the margins
    // stand beside the text.
    const QScreen* screen = box.screen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1000;
    const int boxWidth = std::min(screenWidth / 2, 500);
    int beside = 0;
    if (const QLayout* layout = box.layout()) {
        const QMargins margins = layout->contentsMargins();
        beside += margins.left() + margins.right() + std::max(layout->spacing(), 0);
    }
    if (const auto* iconLabel = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        beside += iconLabel->sizeHint().width();
    const std::string lines =
        ui::WrapMessageText(FromQString(box.text()), std::max(boxWidth - beside, 120), measure);
    int widest = 0;
    for (const QString& line : ToQString(lines).split(u'\n'))
        widest = std::max(widest, measure(FromQString(line)));
    box.setText(ToQString(lines));
    label->setMinimumWidth(widest + 1);
    // A value wider than the screen (a long path) would be cut at its edge: the text is narrowed to what
    // the screen holds, and only such a line is left to Qt to break, so that all of it is seen.
    if (QLayout* layout = box.layout()) {
        layout->activate();
        const int excess = layout->minimumSize().width() - screenWidth;
        if (excess > 0) label->setMinimumWidth(std::max(widest + 1 - excess, 120));
    }
}

} // namespace

int QtDriver::ShowMessageBox(const ui::MessageBoxRequest& request) {
    Synchronise();
    QString text = ToQString(request.Text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    if (!request.Plain) {
        switch (request.Type) {
        case ui::mtWarning:
            icon = QMessageBox::Warning;
            break;
        case ui::mtError:
            icon = QMessageBox::Critical;
            break;
        case ui::mtInformation:
            icon = QMessageBox::Information;
            break;
        case ui::mtConfirmation:
            icon = QMessageBox::Question;
            break;
        case ui::mtCustom:
            break;
        }
    }
    const QString title = ToQString(ui::App().TitleOf(request));
    QWidget* parent = nullptr;
    if (ui::Form* active = ui::App().ActiveForm())
        if (auto it = windows_.find(active); it != windows_.end() && !it->second->isHidden())
            parent = it->second.get();
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    BreakMessageLines(box);
    // A short message makes a narrow box whose window frame cuts its title down to a few letters: the box
    // is at least as wide as its title beside the frame's own buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont titleFont = box.font();
        titleFont.setBold(true);
        const int wide = QFontMetrics(titleFont).horizontalAdvance(title) + MessageTitleFrame;
        grid->addItem(new QSpacerItem(wide, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                      1, grid->columnCount());
    }

    struct Choice {
        unsigned Flag;
        QMessageBox::StandardButton Standard;
        int Result;
    };
    static const Choice choices[] = {
        {ui::mbYes, QMessageBox::Yes, ui::mrYes},
        {ui::mbNo, QMessageBox::No, ui::mrNo},
        {ui::mbOK, QMessageBox::Ok, ui::mrOk},
        {ui::mbCancel, QMessageBox::Cancel, ui::mrCancel},
        {ui::mbAbort, QMessageBox::Abort, ui::mrAbort},
        {ui::mbRetry, QMessageBox::Retry, ui::mrRetry},
        {ui::mbIgnore, QMessageBox::Ignore, ui::mrIgnore},
        {ui::mbAll, QMessageBox::NoButton, ui::mrAll},
        {ui::mbNoToAll, QMessageBox::NoToAll, ui::mrNoToAll},
        {ui::mbYesToAll, QMessageBox::YesToAll, ui::mrYesToAll},
        {ui::mbHelp, QMessageBox::Help, ui::mrNone},
    };
    unsigned buttons = request.Plain || request.Buttons == 0 ? unsigned(ui::mbOK) : request.Buttons;
    std::map<QAbstractButton*, int> results;
    std::map<unsigned, QAbstractButton*> byFlag;
    for (const Choice& c : choices) {
        if (!(buttons & c.Flag)) continue;
        QAbstractButton* b = c.Standard == QMessageBox::NoButton
                                 ? box.addButton(QStringLiteral("All"), QMessageBox::AcceptRole)
                                 : box.addButton(c.Standard);
        // Qt's own captions are English whatever the program's language.
        if (ui::Application::ButtonCaption)
            if (const std::string own = ui::Application::ButtonCaption(c.Flag); !own.empty())
                b->setText(ToQString(own));
        results[b] = c.Result;
        byFlag[c.Flag] = b;
    }
    // Enter takes OK, else Yes; Escape and the close box take Cancel, else No, else OK.
    for (unsigned flag : {unsigned(ui::mbOK), unsigned(ui::mbYes)})
        if (auto it = byFlag.find(flag); it != byFlag.end()) {
            if (auto* push = qobject_cast<QPushButton*>(it->second)) box.setDefaultButton(push);
            break;
        }
    int escapeResult = ui::mrCancel;
    for (unsigned flag : {unsigned(ui::mbCancel), unsigned(ui::mbNo), unsigned(ui::mbOK)})
        if (auto it = byFlag.find(flag); it != byFlag.end()) {
            box.setEscapeButton(it->second);
            escapeResult = results[it->second];
            break;
        }

    box.exec();
    auto it = results.find(box.clickedButton());
    return it == results.end() ? escapeResult : it->second;
}

QtDriver::FontMeasures& QtDriver::Measures(const ui::TFont& font) {
    // The colour does not change the size of a text. A window uses a handful of fonts.
    for (FontMeasures& m : measures_)
        if (m.Size == font.Size && m.Style == font.Style && m.Name == font.Name) return m;
    QFontMetrics metrics(ToQFont(font));
    const int height = metrics.height();
    return measures_.emplace_back(FontMeasures{font.Name, font.Size, font.Style, metrics, height, {}});
}

int QtDriver::TextWidth(const ui::TFont& font, std::string_view text) {
    FontMeasures& measures = Measures(font);
    std::string key(text);
    if (auto known = measures.Widths.find(key); known != measures.Widths.end()) return known->second;
    int widest = 0;
    if (key.find_first_of("\r\n") == std::string::npos) {
        widest = measures.Metrics.horizontalAdvance(ToQString(key));
    } else {
        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
        for (const QString& line : ToQString(key).split(lineEnd))
            widest = std::max(widest, measures.Metrics.horizontalAdvance(line));
    }
    // The texts of a long run are many (a date for every day): they are forgotten by the thousand.
    if (measures.Widths.size() >= 4096) measures.Widths.clear();
    measures.Widths.emplace(std::move(key), widest);
    return widest;
}

int QtDriver::TextHeight(const ui::TFont& font) {
    return Measures(font).Height;
}

void QtDriver::ProcessMessages() {
    auto now = clock_();
    const auto since = std::max(lastRepaint_, inputStart_);
    if (since != std::chrono::steady_clock::time_point{} && now - since < std::chrono::milliseconds(33))
        return;
    lastRepaint_ = now;
    // During a long handler only what the person works in is brought up to date, and only what of it
    // shows; the other windows follow when the handler is over, hidden pages when they show.
    ui::Form* active = ui::App().ActiveForm();
    auto it = active ? windows_.find(active) : windows_.end();
    if (!syncing_ && active == activeShown_ && it != windows_.end() && it->second->isVisible() &&
        it->second->Matches()) {
        syncing_ = true;
        try {
            it->second->Sync(true);
        } catch (const std::exception& e) {
            qWarning("Selvanor: a window could not be brought up to date: %s", e.what());
        }
        syncing_ = false;
    } else {
        Synchronise();
    }
    // Input too: a long run offers a button to stop it.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtDriver::CursorChanged(ui::TCursor cursor) {
    if (cursor == ui::crHourGlass && !overrideCursor_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        overrideCursor_ = true;
    } else if (cursor == ui::crDefault && overrideCursor_) {
        QApplication::restoreOverrideCursor();
        overrideCursor_ = false;
    }
}

// ------------------------------------------------------------------------------------------------ Run

int QtDriver::Run(ui::Form& mainForm) {
    ui::App().MainForm = &mainForm;
    Dispatch([&mainForm] { mainForm.Show(); });
    QEventLoop loop;
    mainLoop_ = &loop;
    const auto& forms = ui::App().Forms();
    bool showing = std::any_of(forms.begin(), forms.end(), [](const ui::Form* f) { return f->Showing(); });
    if (showing && !ui::App().Terminated()) loop.exec();
    mainLoop_ = nullptr;
    ui::App().HideAll();
    Synchronise();
    return 0;
}

} // namespace ui_qt
