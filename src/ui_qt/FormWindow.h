#pragma once
// Inside the Qt front end: the window of one form and the mirrors that keep a widget in step with each
// of its controls. Not for use outside src/ui_qt.
#include "ui/Ui.h"

#include <QDialog>
#include <QLabel>
#include <QWidget>

class QScrollArea;

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace ui_qt {
class QtDriver;
}

namespace ui_qt::detail {

// Mouse clicks on widgets that have no click signal of their own, reported in widget coordinates.
struct MouseHooks {
    virtual ~MouseHooks() = default;
    std::function<void(int x, int y)> Clicked;
    std::function<void()> DoubleClicked;

protected:
    void Released(QMouseEvent* event, const QWidget& widget);
    void DoubleClick(QMouseEvent* event);
};

// A widget that paints itself through a function: images, gauges, shapes, bevels, panels, page frames.
class PaintedWidget : public QWidget, public MouseHooks {
public:
    using QWidget::QWidget;
    std::function<void(QPainter&)> Paint;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override { Released(event, *this); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { DoubleClick(event); }
};

class ClickLabel : public QLabel, public MouseHooks {
public:
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override { Released(event, *this); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { DoubleClick(event); }
};

// Keeps one widget in step with one control. The base handles what every control has (bounds,
// visibility, enabled state, hint, font, colour); each kind adds its own.
class Mirror {
public:
    Mirror(QtDriver& driver, ui::Control& control, Mirror* parent);
    virtual ~Mirror();
    Mirror(const Mirror&) = delete;
    Mirror& operator=(const Mirror&) = delete;

    ui::Control& Control() const { return control_; }
    QWidget* Widget() const { return widget_; }
    Mirror* ParentMirror() const { return parent_; }
    // Left as it was by the last sync of what shows only (see FormWindow::Sync).
    bool LeftOut = false;
    // Where the widgets of the control's children go.
    virtual QWidget* ChildHost() const { return widget_; }
    // Where the control sits inside its parent's host.
    virtual QRect Bounds() const;
    virtual bool VisibleInModel() const { return control_.Visible; }
    void Sync();
    // Passes on text typed in the widget that the control has not received yet.
    virtual void Flush() {}
    // Called once all mirrors exist (page controls place their sheets).
    virtual void Built() {}
    // Stops every signal and callback of the widget before the mirror goes away.
    void Detach();

protected:
    virtual void SyncOwn() = 0;
    // The control's colour on the widget; the default leaves the widget's own look.
    virtual void ApplyColor(const QColor&) {}
    // The control's font colour on the widget.
    virtual void ApplyTextColor(const QColor& color);
    void SetWidget(QWidget* widget);
    // For a painted control: the mouse goes through its widget unless the control answers clicks.
    void SyncMouseThrough();
    void Dispatch(const std::function<void()>& input);
    bool Syncing() const;

    QtDriver& driver_;
    ui::Control& control_;
    Mirror* parent_;
    QWidget* widget_ = nullptr;

private:
    std::optional<ui::TFont> font_;
    std::optional<ui::TColor> color_;
};

std::unique_ptr<Mirror> MakeMirror(QtDriver& driver, ui::Control& control, Mirror* parent, QWidget* host);

// Controls that are only painted on their parent, with no window of their own in the toolkit the windows
// are written for: labels, bevels, shapes, images and gauges. They lie beneath every windowed control of
// their parent, and one without a click handler lets a click through to whatever lies under it.
bool Painted(ui::ControlType type);
bool HasClickHandler(const ui::Control& control);

class FormWindow : public QDialog {
public:
    FormWindow(QtDriver& driver, ui::Form& form);
    ~FormWindow() override;

    ui::Form& Form() const { return form_; }
    // Whether the widget tree still mirrors the form's controls (a control may have been created or
    // destroyed since it was built); when not, Rebuild.
    bool Matches() const;
    void Rebuild();
    // The form is gone: the window stops answering and hides until it is deleted.
    void Retire();
    // With `shownOnly`, the controls inside a hidden control or an inactive page are left as they were
    // (after every input and at the paced repaints of a long one): they are brought up to date when they
    // show.
    void Sync(bool shownOnly = false);
    void Flush();
    // Placement and window kind for a new showing.
    void PrepareShowing();
    // The next Sync puts the Qt focus where the form's focus is, even when that did not change.
    void RefreshFocus() { focusSynced_ = false; }

    // The form's own widget is its client area, which scrolls inside the window when the window is smaller
    // than the form.
    QWidget* WidgetOf(const ui::Control* control) const;
    QWidget* ClientArea() const { return client_; }
    // The control whose widget is `widget` or contains it; nullptr when none (the form's own area).
    ui::Control* ControlOf(const QWidget* widget) const;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    QtDriver& driver_;
    ui::Form& form_;
    std::vector<std::pair<const ui::Control*, ui::ControlType>> shape_;
    // The count of controls made or destroyed when the shape was last found to match.
    mutable unsigned long long shapeCheckedAt_ = ~0ULL;
    std::vector<std::unique_ptr<Mirror>> mirrors_; // parents before children
    std::map<const ui::Control*, Mirror*> byControl_;
    std::map<const QWidget*, Mirror*> byWidget_;
    std::vector<QWidget*> topWidgets_;
    // Shows the hint of a painted control that lets the mouse through, which Qt would not ask for it.
    std::unique_ptr<QObject> hintWatch_;
    QScrollArea* scroll_ = nullptr;
    QWidget* client_ = nullptr;
    // The form's size and the room the screen left for it, as last applied.
    std::optional<std::pair<QSize, QSize>> size_;
    std::optional<ui::TColor> color_;
    const ui::Control* focus_ = nullptr;
    bool focusSynced_ = false;
    bool retired_ = false;
    // The frame of a new showing is still to be checked against the screen once the window manager has
    // framed the window.
    bool framePending_ = false;

    void Build(ui::Control& parent, Mirror* parentMirror, QWidget* host);
    std::vector<std::pair<const ui::Control*, ui::ControlType>> CurrentShape() const;
    void SyncFocus();
    void SyncSize();
    // The window's frame on the screen: as the window manager reports it, or as expected before it has.
    QRect FrameRect() const;
    // Moves the frame within the screen's work area where it has left it.
    void KeepWithinScreen();
};

} // namespace ui_qt::detail
