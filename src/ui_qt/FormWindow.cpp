#include "ui_qt/FormWindow.h"
#include "ui_qt/Placement.h"

#include "ui_qt/Painting.h"
#include "ui_qt/QtDriver.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>

namespace ui_qt::detail {

// ------------------------------------------------------------------------------------------ PaintedWidget

void MouseHooks::Released(QMouseEvent* event, const QWidget& widget) {
    QPoint at = event->position().toPoint();
    if (Clicked && event->button() == Qt::LeftButton && widget.rect().contains(at)) Clicked(at.x(), at.y());
}

void MouseHooks::DoubleClick(QMouseEvent* event) {
    if (DoubleClicked && event->button() == Qt::LeftButton) DoubleClicked();
}

void PaintedWidget::paintEvent(QPaintEvent*) {
    if (!Paint) return;
    QPainter painter(this);
    Paint(painter);
}

// ------------------------------------------------------------------------------------------ Painted controls

bool Painted(ui::ControlType type) {
    using T = ui::ControlType;
    return type == T::Label || type == T::Bevel || type == T::Shape || type == T::Image || type == T::Gauge;
}

bool HasClickHandler(const ui::Control& c) {
    return c.OnClick || c.OnDblClick || c.OnMouseDown || c.OnMouseUp;
}

namespace {

// A widget that lets the mouse through gets no hint request of its own: the request goes to the widget
// under it, its parent, which shows the hint of the topmost such child at the mouse (where no child that
// takes the mouse lies over it).
class HintWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
        auto* host = static_cast<QWidget*>(watched);
        auto* help = static_cast<QHelpEvent*>(event);
        if (host->childAt(help->pos())) return false;
        const QObjectList& children = host->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto* w = qobject_cast<QWidget*>(*it);
            if (!w || w->isHidden() || !w->testAttribute(Qt::WA_TransparentForMouseEvents) ||
                !w->geometry().contains(help->pos()) || w->toolTip().isEmpty())
                continue;
            QToolTip::showText(help->globalPos(), w->toolTip(), w);
            return true;
        }
        return false;
    }
};

} // namespace

// ------------------------------------------------------------------------------------------------ Mirror

Mirror::Mirror(QtDriver& driver, ui::Control& control, Mirror* parent)
    : driver_(driver), control_(control), parent_(parent) {}

Mirror::~Mirror() = default;

QRect Mirror::Bounds() const {
    return QRect(control_.Left, control_.Top, std::max(0, control_.Width), std::max(0, control_.Height));
}

void Mirror::SetWidget(QWidget* widget) {
    widget_ = widget;
    widget_->setObjectName(ToQString(control_.Name));
}

void Mirror::SyncMouseThrough() {
    const bool through = !HasClickHandler(control_);
    if (widget_->testAttribute(Qt::WA_TransparentForMouseEvents) != through)
        widget_->setAttribute(Qt::WA_TransparentForMouseEvents, through);
}

void Mirror::Dispatch(const std::function<void()>& input) {
    driver_.Dispatch(input);
}

bool Mirror::Syncing() const {
    return driver_.Synchronising();
}

void Mirror::ApplyTextColor(const QColor& color) {
    // Only the enabled look takes the control's font colour: a disabled control keeps the style's greyed
    // text, so that it shows it cannot be used.
    QPalette palette = widget_->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::Text, color);
        palette.setColor(group, QPalette::ButtonText, color);
    }
    widget_->setPalette(palette);
}

void Mirror::Sync() {
    control_.Settle();
    QRect bounds = Bounds();
    if (widget_->geometry() != bounds) widget_->setGeometry(bounds);
    // WA_ForceDisabled is the widget's own state; isEnabled() also reflects its parents.
    if (widget_->testAttribute(Qt::WA_ForceDisabled) == control_.Enabled)
        widget_->setEnabled(control_.Enabled);
    QString tip = control_.ShowHint ? ToQString(control_.Hint) : QString();
    if (widget_->toolTip() != tip) widget_->setToolTip(tip);
    if (!font_ || *font_ != control_.Font) {
        font_ = control_.Font;
        widget_->setFont(ToQFont(control_.Font));
        ApplyTextColor(ToQColor(control_.Font.Color));
    }
    if (!color_ || *color_ != control_.Color) {
        color_ = control_.Color;
        ApplyColor(ToQColor(control_.Color));
    }
    SyncOwn();
    bool visible = VisibleInModel();
    if (widget_->isHidden() == visible) widget_->setVisible(visible);
}

void Mirror::Detach() {
    if (!widget_) return;
    auto detach = [](QObject* object) {
        object->blockSignals(true);
        if (auto* hooks = dynamic_cast<MouseHooks*>(object)) {
            hooks->Clicked = nullptr;
            hooks->DoubleClicked = nullptr;
        }
        if (auto* painted = dynamic_cast<PaintedWidget*>(object)) painted->Paint = nullptr;
    };
    detach(widget_);
    for (QObject* child : widget_->findChildren<QObject*>())
        detach(child);
}

// -------------------------------------------------------------------------------------------- FormWindow

FormWindow::FormWindow(QtDriver& driver, ui::Form& form)
    : QDialog(nullptr), driver_(driver), form_(form), hintWatch_(std::make_unique<HintWatch>()) {
    setObjectName(ToQString(form.Name));
    setAutoFillBackground(true);
    setModal(false);
    // The controls sit on a client area of the form's size; on a screen too small for the form the window
    // keeps to the screen and scrolls that area, so that every control can still be reached.
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(false);
    scroll_->viewport()->setBackgroundRole(QPalette::Window);
    scroll_->viewport()->setAutoFillBackground(true);
    client_ = new QWidget;
    client_->setAutoFillBackground(true);
    scroll_->setWidget(client_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    Rebuild();
}

FormWindow::~FormWindow() {
    for (auto& mirror : mirrors_)
        mirror->Detach();
}

void FormWindow::Retire() {
    for (auto& mirror : mirrors_)
        mirror->Detach();
    blockSignals(true);
    retired_ = true;
    hide();
}

std::vector<std::pair<const ui::Control*, ui::ControlType>> FormWindow::CurrentShape() const {
    std::vector<std::pair<const ui::Control*, ui::ControlType>> shape;
    std::function<void(const ui::Control&)> walk = [&](const ui::Control& parent) {
        for (const ui::Control* c : parent.Controls()) {
            shape.emplace_back(c, c->Type());
            walk(*c);
        }
    };
    walk(form_);
    return shape;
}

bool FormWindow::Matches() const {
    // Asked for every control a test or a repaint looks up: the walk is made only after a control came or
    // went.
    const unsigned long long changes = ui::Control::TreeChanges();
    if (changes == shapeCheckedAt_) return true;
    if (CurrentShape() != shape_) return false;
    shapeCheckedAt_ = changes;
    return true;
}

void FormWindow::Rebuild() {
    for (auto& mirror : mirrors_)
        mirror->Detach();
    // Deferred: the input being handled may have come from one of these widgets.
    for (QWidget* w : topWidgets_) {
        w->hide();
        w->deleteLater();
    }
    topWidgets_.clear();
    mirrors_.clear();
    byControl_.clear();
    byWidget_.clear();
    focus_ = nullptr;
    focusSynced_ = false;
    Build(form_, nullptr, client_);
    for (auto& mirror : mirrors_)
        mirror->Built();
    shape_ = CurrentShape();
    shapeCheckedAt_ = ui::Control::TreeChanges();
}

void FormWindow::Build(ui::Control& parent, Mirror* parentMirror, QWidget* host) {
    std::vector<QWidget*> painted;
    for (ui::Control* control : parent.Controls()) {
        std::unique_ptr<Mirror> mirror = MakeMirror(driver_, *control, parentMirror, host);
        Mirror* raw = mirror.get();
        byControl_[control] = raw;
        byWidget_[raw->Widget()] = raw;
        if (!parentMirror) topWidgets_.push_back(raw->Widget());
        if (Painted(control->Type())) painted.push_back(raw->Widget());
        mirrors_.push_back(std::move(mirror));
        Build(*control, raw, raw->ChildHost());
    }
    // Painted controls lie beneath the windowed ones, among themselves in the order they were made: a
    // frame drawn around a button, made after it, never covers it.
    for (auto it = painted.rbegin(); it != painted.rend(); ++it)
        (*it)->lower();
    if (!painted.empty()) host->installEventFilter(hintWatch_.get());
}

void FormWindow::PrepareShowing() {
    // A form shown again while it shows only comes to the front, where the person left it.
    if (!isHidden()) return;
    setWindowModality(form_.Modal() ? Qt::ApplicationModal : Qt::NonModal);
    bool dialog = form_.Modal() || form_.BorderStyle == ui::bsDialog;
    setWindowFlags(dialog ? Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          : Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                Qt::WindowMinimizeButtonHint);
    size_.reset();
    Sync();
    const QRect area = driver_.ScreenArea();
    QRect r(QPoint(0, 0), size() + driver_.FrameAllowance(*this));
    if (form_.Position == ui::poDesigned)
        r.moveTopLeft(QPoint(form_.Left, form_.Top));
    else
        r.moveCenter(area.center());
    // Where the designed place would put part of the window off the screen, it moves in as far as it can.
    move(KeptWithin(area, r).topLeft());
    // A window manager may frame a window shown again otherwise than Qt expected from the last showing
    // (the title bar left above the screen): the frame is checked again once it is known.
    framePending_ = true;
}

QRect FormWindow::FrameRect() const {
    if (frameGeometry().size() != size()) return frameGeometry();
    return QRect(pos(), size() + driver_.FrameAllowance(*this));
}

void FormWindow::KeepWithinScreen() {
    if (isHidden()) return;
    const QRect frame = FrameRect();
    const QRect kept = KeptWithin(driver_.ScreenArea(), frame);
    if (kept.topLeft() != frame.topLeft()) move(kept.topLeft());
}

bool FormWindow::event(QEvent* event) {
    // The base handling may delete this window (a deferred delete): nothing of it is touched after that.
    const QPointer<FormWindow> alive(this);
    const QEvent::Type type = event->type();
    const bool handled = QDialog::event(event);
    if (!alive) return handled;
    if (framePending_ && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) &&
        frameGeometry().size() != size()) {
        framePending_ = false;
        // The room was measured with a guessed frame: the window takes its size for the real one now,
        // not at the next change of its form.
        size_.reset();
        SyncSize();
        KeepWithinScreen();
    }
    return handled;
}

void FormWindow::SyncSize() {
    const QSize size(std::max(1, form_.Width), std::max(1, form_.Height));
    const QSize room = (driver_.ScreenArea().size() - driver_.FrameAllowance(*this)).expandedTo(QSize(1, 1));
    if (size_ && *size_ == std::make_pair(size, room)) return;
    size_ = std::make_pair(size, room);
    client_->setFixedSize(size);
    QSize shown = size.boundedTo(room);
    // A scroll bar takes room of its own: where there is room beside it, it is added rather than taken
    // from the form, so that only the direction that does not fit scrolls.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (shown.height() < size.height()) shown.setWidth(std::min(room.width(), shown.width() + bar));
    if (shown.width() < size.width()) shown.setHeight(std::min(room.height(), shown.height() + bar));
    if (form_.BorderStyle == ui::bsSizeable || form_.BorderStyle == ui::bsSizeToolWin) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(shown);
    } else if (shown == size) {
        setFixedSize(size);
    } else {
        // A window of fixed size that does not fit may be made as large as its form, no larger.
        setMinimumSize(0, 0);
        setMaximumSize(size.expandedTo(shown));
        resize(shown);
    }
    // A form that grows while it shows (a panel opened) would push its bottom, and its buttons, below the
    // screen.
    KeepWithinScreen();
}

void FormWindow::Sync(bool shownOnly) {
    if (!Matches()) Rebuild();
    QString title = ToQString(form_.Caption());
    if (windowTitle() != title) setWindowTitle(title);
    SyncSize();
    if (!color_ || *color_ != form_.Color) {
        color_ = form_.Color;
        QPalette p = palette();
        p.setColor(QPalette::Window, ToQColor(form_.Color));
        setPalette(p);
    }
    if (testAttribute(Qt::WA_ForceDisabled) == form_.Enabled) setEnabled(form_.Enabled);
    if (!shownOnly) {
        for (auto& mirror : mirrors_)
            mirror->Sync();
    } else {
        // Parents come before their children.
        for (auto& mirror : mirrors_) {
            const Mirror* parent = mirror->ParentMirror();
            mirror->LeftOut = parent && (parent->LeftOut || !parent->VisibleInModel());
            if (!mirror->LeftOut) mirror->Sync();
        }
    }
    SyncFocus();
}

void FormWindow::SyncFocus() {
    const ui::Control* focus = form_.ActiveControl();
    if (focusSynced_ && focus == focus_) return;
    focus_ = focus;
    focusSynced_ = true;
    if (QWidget* w = WidgetOf(focus); w && w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
        w->setFocus(Qt::OtherFocusReason);
}

void FormWindow::Flush() {
    for (auto& mirror : mirrors_)
        mirror->Flush();
}

QWidget* FormWindow::WidgetOf(const ui::Control* control) const {
    if (control == &form_) return client_;
    auto it = byControl_.find(control);
    return it == byControl_.end() ? nullptr : it->second->Widget();
}

ui::Control* FormWindow::ControlOf(const QWidget* widget) const {
    for (const QWidget* w = widget; w && w != this; w = w->parentWidget()) {
        auto it = byWidget_.find(w);
        if (it != byWidget_.end()) return &it->second->Control();
    }
    return nullptr;
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The model decides; the window follows when the form stops showing.
    event->ignore();
    if (retired_) return;
    driver_.Dispatch([this] { form_.CloseByUser(); });
}

void FormWindow::reject() {
    if (retired_) return;
    driver_.Dispatch([this] { form_.CloseByUser(); });
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    int key = 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = ui::VK_RETURN;
        break;
    case Qt::Key_Escape:
        key = ui::VK_ESCAPE;
        break;
    case Qt::Key_Delete:
        // Reaches here from controls that do not use it themselves (a grid deletes its row this way);
        // an edit keeps it for its text.
        key = ui::VK_DELETE;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (retired_) return;
    ui::Control* target = form_.ActiveControl();
    if (!target) target = ControlOf(focusWidget());
    if (target) {
        driver_.Dispatch([target, key] { target->PressKey(key); });
        return;
    }
    // Nothing has the focus: Enter and Escape still reach the default and cancel buttons.
    if (key == ui::VK_DELETE) return;
    for (auto& mirror : mirrors_) {
        auto* button = dynamic_cast<ui::Button*>(&mirror->Control());
        if (button && (key == ui::VK_RETURN ? button->Default : button->Cancel) && button->CanUserAct()) {
            driver_.Dispatch([button] { button->Click(); });
            return;
        }
    }
}

} // namespace ui_qt::detail
