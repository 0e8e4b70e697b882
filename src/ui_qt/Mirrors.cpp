// The widget counterpart of each control kind.
#include "ui_qt/FormWindow.h"
#include "ui_qt/Painting.h"
#include "ui_qt/QtDriver.h"

#include "runtime/Files.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

namespace ui_qt::detail {

namespace {

QIcon GlyphIcon(const std::string& glyph) {
    if (glyph.empty()) return {};
    std::string found = rt::FindFile(glyph);
    return found.empty() ? QIcon() : QIcon(ToQString(found));
}

void SetBase(QWidget* widget, const QColor& color) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Base, color);
    widget->setPalette(p);
}

template <class W> void SetIfDifferent(W* widget, bool (W::*get)() const, void (W::*set)(bool), bool value) {
    if ((widget->*get)() != value) (widget->*set)(value);
}

// ------------------------------------------------------------------------------------------------ Label

class LabelMirror : public Mirror {
public:
    LabelMirror(QtDriver& d, ui::Label& label, Mirror* parent, QWidget* host)
        : Mirror(d, label, parent), label_(label) {
        auto* w = new ClickLabel(host);
        w->setTextFormat(Qt::PlainText);
        w->setMargin(0);
        w->setIndent(0);
        w->Clicked = [this](int x, int y) { Dispatch([this, x, y] { label_.ClickAt(x, y); }); };
        w->DoubleClicked = [this] { Dispatch([this] { label_.DoubleClick(); }); };
        text_ = w;
        SetWidget(w);
    }

protected:
    void SyncOwn() override {
        // Most captions of a window are as they were at the last look: their text is left as it is.
        if (!shown_ || shown_->Caption != label_.Caption() || shown_->Font != label_.Font ||
            shown_->Width != label_.Width || shown_->AutoSize != label_.AutoSize ||
            shown_->WordWrap != label_.WordWrap) {
            QString text = WithoutAccelerator(label_.Caption());
            // A line longer than a label of fixed width ends in an ellipsis rather than being cut mid-word.
            // A text measured as fitting (TextWidth's advance) is left whole: eliding measures a shade wider
            // and would cut a label sized to its text exactly.
            if (!label_.AutoSize && !label_.WordWrap && !text.contains(u'\n')) {
                const QFontMetrics metrics(ToQFont(label_.Font));
                if (metrics.horizontalAdvance(text) > label_.Width)
                    text = metrics.elidedText(text, Qt::ElideRight, std::max(0, label_.Width));
            }
            if (text_->text() != text) text_->setText(text);
            shown_ = Shown{label_.Caption(), label_.Font, label_.Width, label_.AutoSize, label_.WordWrap};
        }
        Qt::Alignment align = (label_.Layout == ui::tlCenter ? Qt::AlignVCenter : Qt::AlignTop) |
                              (label_.Alignment == ui::taRightJustify ? Qt::AlignRight
                               : label_.Alignment == ui::taCenter     ? Qt::AlignHCenter
                                                                      : Qt::AlignLeft);
        if (text_->alignment() != align) text_->setAlignment(align);
        SetIfDifferent<QLabel>(text_, &QLabel::wordWrap, &QLabel::setWordWrap, label_.WordWrap);
        // A label shows its parent through it unless it was given a colour of its own.
        bool fill = !label_.Transparent && label_.Color != ui::clBtnFace;
        if (text_->autoFillBackground() != fill) text_->setAutoFillBackground(fill);
        SyncMouseThrough();
    }
    void ApplyColor(const QColor& color) override {
        QPalette p = widget_->palette();
        p.setColor(QPalette::Window, color);
        widget_->setPalette(p);
    }

private:
    // What the text shown was made from.
    struct Shown {
        std::string Caption;
        ui::TFont Font;
        int Width = -1;
        bool AutoSize = false;
        bool WordWrap = false;
    };
    ui::Label& label_;
    QLabel* text_;
    std::optional<Shown> shown_;
};

// ------------------------------------------------------------------------------------------------ Edits

class EditMirror : public Mirror {
public:
    EditMirror(QtDriver& d, ui::CustomEdit& edit, Mirror* parent, QWidget* host)
        : Mirror(d, edit, parent), edit_(edit), line_(new QLineEdit(host)) {
        SetWidget(line_);
        line_->setFrame(true);
        // Each change the person makes is typed into the control as a whole, so that OnKeyPress may
        // drop characters and OnChange sees the text as it grows.
        QObject::connect(line_, &QLineEdit::textEdited, line_, [this](const QString& text) {
            if (Syncing()) return;
            std::string typed = FromQString(text);
            Typing([this, typed] {
                if (typed != edit_.Text()) edit_.TypeText(typed);
            });
        });
        // Text put in without keys (pasted by the platform, set by an input method) arrives at the end.
        QObject::connect(line_, &QLineEdit::editingFinished, line_, [this] {
            if (Syncing()) return;
            std::string typed = FromQString(line_->text());
            if (typed != edit_.Text()) Typing([this, typed] { edit_.TypeText(typed); });
        });
        // A click is the person's click on the control: its OnClick may select the text, which the line
        // then shows. Taken on release, once the line has placed its cursor, so the selection stays.
        clickWatch_.Released = [this] {
            if (Syncing() || !line_->isEnabled()) return;
            // The model starts from what the line shows, so only a selection the click makes is shown.
            const bool selected = line_->hasSelectedText();
            const int start = selected ? line_->selectionStart() : line_->cursorPosition();
            const int length = selected ? static_cast<int>(line_->selectedText().size()) : 0;
            Dispatch([this, start, length] {
                edit_.SelStart = start;
                edit_.SelLength = length;
                edit_.Click();
            });
            if ((edit_.SelStart != start || edit_.SelLength != length) && line_->hasFocus())
                line_->setSelection(edit_.SelStart, edit_.SelLength);
        };
        line_->installEventFilter(&clickWatch_);
    }

protected:
    void SyncOwn() override {
        QString text = ToQString(edit_.Text());
        if (line_->text() != text) {
            line_->setText(text);
            // A text the program puts in shows from its start, as in the toolkit the windows are written
            // for (a long description shows its beginning, not its end); what the person types keeps the
            // cursor after it.
            if (!typing_) line_->setCursorPosition(0);
        }
        SetIfDifferent<QLineEdit>(line_, &QLineEdit::isReadOnly, &QLineEdit::setReadOnly, edit_.ReadOnly);
        int max = edit_.MaxLength > 0 ? edit_.MaxLength : 32767;
        if (line_->maxLength() != max) line_->setMaxLength(max);
    }
    void ApplyColor(const QColor& color) override { SetBase(widget_, color); }

private:
    struct ClickWatch : QObject {
        std::function<void()> Released;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::MouseButtonRelease &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && Released)
                QTimer::singleShot(0, this, Released);
            return false;
        }
    };
    ui::CustomEdit& edit_;
    QLineEdit* line_;
    ClickWatch clickWatch_;
    bool typing_ = false;

    // Passes on what the person typed; the text the control makes of it comes back while this runs.
    void Typing(const std::function<void()>& input) {
        typing_ = true;
        Dispatch(input);
        typing_ = false;
    }
};

class MemoMirror : public Mirror {
public:
    MemoMirror(QtDriver& d, ui::Memo& memo, Mirror* parent, QWidget* host)
        : Mirror(d, memo, parent), memo_(memo), text_(new QPlainTextEdit(host)) {
        SetWidget(text_);
        // Typing in a memo is passed on as a whole before the next input (and when the memo loses the
        // focus): retyping a long text at every key would cost more than it shows.
        QObject::connect(text_, &QPlainTextEdit::textChanged, text_, [this] {
            if (!Syncing()) dirty_ = true;
        });
    }
    void Flush() override {
        if (!dirty_) return;
        dirty_ = false;
        std::string typed = FromQString(text_->toPlainText());
        if (typed != memo_.Text()) memo_.TypeText(typed);
    }

protected:
    void SyncOwn() override {
        QString text = ToQString(memo_.Text());
        if (!dirty_ && text_->toPlainText() != text) text_->setPlainText(text);
        SetIfDifferent<QPlainTextEdit>(text_, &QPlainTextEdit::isReadOnly, &QPlainTextEdit::setReadOnly,
                                       memo_.ReadOnly);
        auto wrap = memo_.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
        if (text_->lineWrapMode() != wrap) text_->setLineWrapMode(wrap);
    }
    void ApplyColor(const QColor& color) override { SetBase(widget_, color); }

private:
    ui::Memo& memo_;
    QPlainTextEdit* text_;
    bool dirty_ = false;
};

// ---------------------------------------------------------------------------------------------- Buttons

class ButtonMirror : public Mirror {
public:
    ButtonMirror(QtDriver& d, ui::Button& button, Mirror* parent, QWidget* host)
        : Mirror(d, button, parent), button_(button) {
        if (button.Type() == ui::ControlType::SpeedButton) {
            auto* tool = new QToolButton(host);
            tool->setFocusPolicy(Qt::NoFocus);
            tool_ = tool;
            qt_ = tool;
        } else {
            auto* push = new QPushButton(host);
            // Enter and Escape are the form's to handle (default and cancel buttons).
            push->setAutoDefault(false);
            push->setDefault(false);
            qt_ = push;
        }
        SetWidget(qt_);
        QObject::connect(qt_, &QAbstractButton::clicked, qt_, [this] {
            if (!Syncing()) Dispatch([this] { button_.Click(); });
        });
    }

protected:
    void SyncOwn() override {
        QString text = ToQString(button_.Caption());
        if (qt_->text() != text) qt_->setText(text);
        if (glyph_ != button_.Glyph) {
            glyph_ = button_.Glyph;
            QIcon icon = GlyphIcon(glyph_);
            qt_->setIcon(icon);
            if (!icon.isNull()) qt_->setIconSize(icon.availableSizes().value(0, QSize(16, 16)));
        }
        if (tool_) {
            auto style = glyph_.empty()              ? Qt::ToolButtonTextOnly
                         : button_.Caption().empty() ? Qt::ToolButtonIconOnly
                                                     : Qt::ToolButtonTextBesideIcon;
            if (tool_->toolButtonStyle() != style) tool_->setToolButtonStyle(style);
            SetIfDifferent<QToolButton>(tool_, &QToolButton::autoRaise, &QToolButton::setAutoRaise,
                                        button_.Flat);
        }
        bool checkable = button_.GroupIndex != 0;
        SetIfDifferent<QAbstractButton>(qt_, &QAbstractButton::isCheckable, &QAbstractButton::setCheckable,
                                        checkable);
        if (checkable)
            SetIfDifferent<QAbstractButton>(qt_, &QAbstractButton::isChecked, &QAbstractButton::setChecked,
                                            button_.Down);
    }

private:
    ui::Button& button_;
    QAbstractButton* qt_ = nullptr;
    QToolButton* tool_ = nullptr;
    std::string glyph_;
};

template <class Model, class QtButton> class CheckMirror : public Mirror {
public:
    CheckMirror(QtDriver& d, Model& model, Mirror* parent, QWidget* host)
        : Mirror(d, model, parent), model_(model), qt_(new QtButton(host)) {
        SetWidget(qt_);
        qt_->setAutoExclusive(false); // the model unchecks the siblings
        QObject::connect(qt_, &QAbstractButton::clicked, qt_, [this] {
            if (!Syncing()) Dispatch([this] { model_.Click(); });
        });
    }

protected:
    void SyncOwn() override {
        QString text = ToQString(model_.Caption());
        if (qt_->text() != text) qt_->setText(text);
        if (qt_->isChecked() != model_.Checked()) qt_->setChecked(model_.Checked());
    }

private:
    Model& model_;
    QtButton* qt_;
};

// --------------------------------------------------------------------------------------------- Lists

class RadioGroupMirror : public Mirror {
public:
    RadioGroupMirror(QtDriver& d, ui::RadioGroup& group, Mirror* parent, QWidget* host)
        : Mirror(d, group, parent), group_(group), box_(new QGroupBox(host)) {
        SetWidget(box_);
    }

protected:
    void SyncOwn() override {
        QString title = ToQString(group_.Caption());
        if (box_->title() != title) box_->setTitle(title);
        if (items_ != group_.Items || layoutSize_ != box_->size() || columns_ != group_.Columns) Arrange();
        for (size_t i = 0; i < buttons_.size(); ++i) {
            bool checked = static_cast<int>(i) == group_.ItemIndex();
            if (buttons_[i]->isChecked() != checked) buttons_[i]->setChecked(checked);
        }
    }

private:
    ui::RadioGroup& group_;
    QGroupBox* box_;
    std::vector<QRadioButton*> buttons_;
    std::vector<std::string> items_;
    QSize layoutSize_;
    int columns_ = 0;

    // The items fill the columns from top to bottom, spread over the height below the title.
    void Arrange() {
        if (items_ != group_.Items) {
            for (QRadioButton* b : buttons_) {
                b->blockSignals(true);
                b->hide();
                b->deleteLater();
            }
            buttons_.clear();
            items_ = group_.Items;
            for (size_t i = 0; i < items_.size(); ++i) {
                auto* b = new QRadioButton(ToQString(items_[i]), box_);
                b->setAutoExclusive(false);
                int index = static_cast<int>(i);
                QObject::connect(b, &QAbstractButton::clicked, b, [this, index] {
                    if (!Syncing()) Dispatch([this, index] { group_.Pick(index); });
                });
                b->show();
                buttons_.push_back(b);
            }
        }
        layoutSize_ = box_->size();
        columns_ = group_.Columns;
        int n = static_cast<int>(buttons_.size());
        if (n == 0) return;
        int cols = std::clamp(columns_, 1, n);
        int rows = (n + cols - 1) / cols;
        int top = box_->fontMetrics().height() + 2;
        int rowHeight = std::max(1, (layoutSize_.height() - top - 4) / rows);
        int colWidth = std::max(1, (layoutSize_.width() - 8) / cols);
        for (int i = 0; i < n; ++i)
            buttons_[static_cast<size_t>(i)]->setGeometry(
                8 + (i / rows) * colWidth, top + (i % rows) * rowHeight, colWidth - 4, rowHeight);
    }
};

class ComboMirror : public Mirror {
public:
    ComboMirror(QtDriver& d, ui::ComboBox& combo, Mirror* parent, QWidget* host)
        : Mirror(d, combo, parent), combo_(combo), qt_(new QComboBox(host)) {
        SetWidget(qt_);
        qt_->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(qt_, &QComboBox::activated, qt_, [this](int index) {
            if (!Syncing()) Dispatch([this, index] { combo_.Pick(index); });
        });
    }

protected:
    void SyncOwn() override {
        bool editable = combo_.Style == ui::csDropDown;
        if (qt_->isEditable() != editable) {
            qt_->setEditable(editable);
            if (editable) {
                qt_->setCompleter(nullptr);
                QObject::connect(qt_->lineEdit(), &QLineEdit::textEdited, qt_, [this](const QString& text) {
                    if (Syncing()) return;
                    std::string typed = FromQString(text);
                    Dispatch([this, typed] {
                        if (typed != combo_.Text()) combo_.TypeText(typed);
                    });
                });
            }
        }
        if (items_ != combo_.Items) {
            items_ = combo_.Items;
            qt_->clear();
            for (const std::string& item : items_)
                qt_->addItem(ToQString(item));
        }
        if (qt_->maxVisibleItems() != combo_.DropDownCount)
            qt_->setMaxVisibleItems(std::max(1, combo_.DropDownCount));
        int index = combo_.ItemIndex();
        if (qt_->currentIndex() != index) qt_->setCurrentIndex(index);
        QString text = ToQString(combo_.Text());
        if (editable && qt_->currentText() != text) qt_->setEditText(text);
    }
    void ApplyColor(const QColor& color) override { SetBase(widget_, color); }

private:
    ui::ComboBox& combo_;
    QComboBox* qt_;
    std::vector<std::string> items_;
};

class ListMirror : public Mirror {
public:
    ListMirror(QtDriver& d, ui::ListBox& list, Mirror* parent, QWidget* host)
        : Mirror(d, list, parent), list_(list), qt_(new QListWidget(host)) {
        SetWidget(qt_);
        qt_->setSelectionMode(QAbstractItemView::SingleSelection);
        QObject::connect(qt_, &QListWidget::currentRowChanged, qt_, [this](int row) {
            if (Syncing() || row < 0 || row == list_.ItemIndex()) return;
            Dispatch([this, row] { list_.Pick(row); });
        });
        QObject::connect(qt_, &QListWidget::itemDoubleClicked, qt_, [this](QListWidgetItem* item) {
            if (Syncing()) return;
            int row = qt_->row(item);
            Dispatch([this, row] {
                if (auto* dirs = dynamic_cast<ui::DirectoryListBox*>(&list_))
                    dirs->OpenItem(row);
                else
                    list_.DoubleClick();
            });
        });
    }

protected:
    void SyncOwn() override {
        if (items_ != list_.Items) {
            items_ = list_.Items;
            qt_->clear();
            for (const std::string& item : items_)
                qt_->addItem(ToQString(item));
        }
        int index = list_.ItemIndex();
        if (qt_->currentRow() != index) qt_->setCurrentRow(index);
    }
    void ApplyColor(const QColor& color) override { SetBase(widget_, color); }

private:
    ui::ListBox& list_;
    QListWidget* qt_;
    std::vector<std::string> items_;
};

// ----------------------------------------------------------------------------------- Containers, shapes

class GroupBoxMirror : public Mirror {
public:
    GroupBoxMirror(QtDriver& d, ui::GroupBox& group, Mirror* parent, QWidget* host)
        : Mirror(d, group, parent), box_(new QGroupBox(host)) {
        SetWidget(box_);
    }

protected:
    void SyncOwn() override {
        QString title = ToQString(control_.Caption());
        if (box_->title() != title) box_->setTitle(title);
        // A group box laid over other controls (a panel of charts over a page) hides them, in its parent's
        // colour; elsewhere it shows its parent through it.
        const bool over = LiesOverAnother();
        if (box_->autoFillBackground() != over) box_->setAutoFillBackground(over);
    }

private:
    QGroupBox* box_;

    bool LiesOverAnother() const {
        const ui::Control* parent = control_.Parent();
        if (!parent) return false;
        const ui::TRect r = control_.BoundsRect();
        for (const ui::Control* c : parent->Controls()) {
            if (c == &control_) break; // those made later lie over it
            const ui::TRect o = c->BoundsRect();
            if (c->Visible && r.Left < o.Right && o.Left < r.Right && r.Top < o.Bottom && o.Top < r.Bottom)
                return true;
        }
        return false;
    }
};

// What a painted control's picture is drawn from: the widget is repainted only when it changed (its size,
// enabled state and font reach Qt, which repaints for them itself).
auto LookOf(const ui::Panel& c) {
    return std::make_tuple(c.Caption(), c.Color, c.BevelOuter, c.BevelInner, c.BevelWidth, c.BorderWidth,
                           c.Alignment, c.Font, c.Enabled);
}
auto LookOf(const ui::Bevel& c) {
    return std::make_tuple(c.Shape, c.Style);
}
auto LookOf(const ui::Shape& c) {
    return std::make_tuple(c.ShapeType, c.Pen, c.Brush);
}
auto LookOf(const ui::Gauge& c) {
    return std::make_tuple(c.Kind, c.ForeColor, c.BackColor, c.Color, c.ShowText, c.PercentDone(), c.Font);
}
auto LookOf(const ui::Image& c) {
    const ui::TPicture& p = c.Picture;
    // The last operation's number stands for all of the list (see DrawOp::Serial); a list of operations
    // not recorded by a canvas is taken as changed at every look.
    const unsigned long long last = p.Ops.empty() ? 0 : p.Ops.back().Serial;
    static unsigned long long unnumbered = 0;
    return std::make_tuple(p.FileName, p.Width, p.Height, p.Ops.size(),
                           p.Ops.empty() || last ? last : --unnumbered, c.Stretch, c.Center, c.Proportional,
                           c.Transparent, c.Width, c.Height);
}

// Panels, bevels, shapes, images and gauges paint themselves from the model when their look changed. A
// panel is a windowed control and takes the clicks on it; the others only when they answer them.
template <class Model> class PaintedMirror : public Mirror {
public:
    PaintedMirror(QtDriver& d, Model& model, Mirror* parent, QWidget* host,
                  void (*paint)(QPainter&, const Model&))
        : Mirror(d, model, parent), model_(model), painted_(new PaintedWidget(host)) {
        SetWidget(painted_);
        painted_->Paint = [&model, paint](QPainter& p) { paint(p, model); };
        // A picture that takes no click (itself or a group around it disabled) is drawn washed out, as a
        // disabled button's caption is: its colours would otherwise offer a click that does nothing.
        if constexpr (std::is_same_v<Model, ui::Image>) {
            painted_->Paint = [&model, paint, widget = painted_](QPainter& p) {
                paint(p, model);
                if (widget->isEnabled()) return;
                QColor wash = ToQColor(ui::clBtnFace);
                wash.setAlpha(160);
                p.fillRect(widget->rect(), wash);
            };
        }
        painted_->Clicked = [this](int x, int y) { Dispatch([this, x, y] { control_.ClickAt(x, y); }); };
        painted_->DoubleClicked = [this] { Dispatch([this] { control_.DoubleClick(); }); };
    }

protected:
    void SyncOwn() override {
        if (Painted(control_.Type())) SyncMouseThrough();
        auto look = LookOf(model_);
        if (look_ && *look_ == look) return;
        look_ = std::move(look);
        painted_->update();
    }

private:
    Model& model_;
    PaintedWidget* painted_;
    std::optional<decltype(LookOf(std::declval<const Model&>()))> look_;
};

class SpinMirror : public Mirror {
public:
    SpinMirror(QtDriver& d, ui::SpinButton& spin, Mirror* parent, QWidget* host)
        : Mirror(d, spin, parent), spin_(spin) {
        auto* w = new QWidget(host);
        SetWidget(w);
        up_ = Arrow(w, Qt::UpArrow, [this] { spin_.ClickUp(); });
        down_ = Arrow(w, Qt::DownArrow, [this] { spin_.ClickDown(); });
    }

protected:
    void SyncOwn() override {
        int half = control_.Height / 2;
        QRect upper(0, 0, control_.Width, half);
        QRect lower(0, half, control_.Width, control_.Height - half);
        if (up_->geometry() != upper) up_->setGeometry(upper);
        if (down_->geometry() != lower) down_->setGeometry(lower);
    }

private:
    ui::SpinButton& spin_;
    QToolButton* up_;
    QToolButton* down_;

    QToolButton* Arrow(QWidget* parent, Qt::ArrowType arrow, std::function<void()> action) {
        auto* b = new QToolButton(parent);
        b->setArrowType(arrow);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        QObject::connect(b, &QAbstractButton::clicked, b, [this, action] {
            if (!Syncing()) Dispatch(action);
        });
        return b;
    }
};

// ------------------------------------------------------------------------------------------------ Pages

// A tab bar over a framed page area; the sheets are children of the page control's widget and only the
// active one shows.
class PageControlMirror : public Mirror {
public:
    PageControlMirror(QtDriver& d, ui::PageControl& pages, Mirror* parent, QWidget* host)
        : Mirror(d, pages, parent), pages_(pages), frame_(new PaintedWidget(host)),
          tabs_(new QTabBar(frame_)) {
        SetWidget(frame_);
        tabs_->setDrawBase(false);
        tabs_->setExpanding(false);
        tabs_->setFocusPolicy(Qt::StrongFocus);
        frame_->Paint = [this](QPainter& p) {
            QStyleOptionFrame option;
            option.initFrom(frame_);
            option.rect = QRect(0, TabHeight() - 1, frame_->width(), frame_->height() - TabHeight() + 1);
            option.frameShape = QFrame::StyledPanel;
            option.lineWidth = 1;
            frame_->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &p, frame_);
        };
        QObject::connect(tabs_, &QTabBar::currentChanged, tabs_, [this](int tab) {
            if (Syncing() || tab < 0 || tab >= static_cast<int>(pageOfTab_.size())) return;
            int page = pageOfTab_[static_cast<size_t>(tab)];
            Dispatch([this, page] { pages_.SelectTab(page); });
        });
    }
    int TabHeight() const { return std::max(tabs_->sizeHint().height(), frame_->fontMetrics().height() + 8); }
    // Where the sheets go, inside the frame below the tabs.
    QRect PageArea() const {
        int top = TabHeight();
        return QRect(4, top + 2, std::max(0, control_.Width - 8), std::max(0, control_.Height - top - 6));
    }
    QWidget* ChildHost() const override { return frame_; }

protected:
    void SyncOwn() override {
        std::vector<int> pageOfTab;
        std::vector<std::string> captions;
        for (int i = 0; i < pages_.PageCount(); ++i)
            if (pages_.Pages(i).TabVisible) {
                pageOfTab.push_back(i);
                captions.push_back(pages_.Pages(i).Caption());
            }
        bool changed = false;
        if (pageOfTab != pageOfTab_ || captions != captions_) {
            changed = true;
            pageOfTab_ = std::move(pageOfTab);
            captions_ = std::move(captions);
            while (tabs_->count() > 0)
                tabs_->removeTab(0);
            for (const std::string& caption : captions_)
                tabs_->addTab(ToQString(caption));
        }
        auto it = std::find(pageOfTab_.begin(), pageOfTab_.end(), pages_.ActivePageIndex());
        int current = it == pageOfTab_.end() ? -1 : static_cast<int>(it - pageOfTab_.begin());
        if (tabs_->currentIndex() != current) {
            changed = true;
            tabs_->setCurrentIndex(current);
        }
        QRect bar(0, 0, control_.Width, TabHeight());
        if (tabs_->geometry() != bar) {
            changed = true;
            tabs_->setGeometry(bar);
        }
        // The frame is drawn from the tabs' height and the widget's size and state, which Qt repaints for.
        if (changed) frame_->update();
    }

private:
    ui::PageControl& pages_;
    PaintedWidget* frame_;
    QTabBar* tabs_;
    std::vector<int> pageOfTab_;
    std::vector<std::string> captions_;
};

class TabSheetMirror : public Mirror {
public:
    TabSheetMirror(QtDriver& d, ui::TabSheet& sheet, Mirror* parent, QWidget* host)
        : Mirror(d, sheet, parent), sheet_(sheet) {
        SetWidget(new QWidget(host));
    }
    QRect Bounds() const override {
        if (auto* pages = dynamic_cast<const PageControlMirror*>(parent_)) return pages->PageArea();
        return Mirror::Bounds();
    }
    bool VisibleInModel() const override {
        return sheet_.Visible && sheet_.TabVisible && sheet_.Owner().ActivePage() == &sheet_;
    }

protected:
    void SyncOwn() override {}

private:
    ui::TabSheet& sheet_;
};

// ------------------------------------------------------------------------------------------------- Grid

// A table that tells when the person ends an edit with Enter: the cell's editor takes that key for
// itself, yet the grid's own Enter handling must still run.
class GridTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    std::function<void()> EnterEndedEdit;

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        QTableWidget::closeEditor(editor, hint);
        if (hint == QAbstractItemDelegate::SubmitModelCache && EnterEndedEdit) EnterEndedEdit();
    }
};

class GridMirror : public Mirror {
public:
    GridMirror(QtDriver& d, ui::StringGrid& grid, Mirror* parent, QWidget* host)
        : Mirror(d, grid, parent), grid_(grid), table_(new GridTable(host)) {
        SetWidget(table_);
        table_->horizontalHeader()->hide();
        table_->verticalHeader()->hide();
        table_->horizontalHeader()->setMinimumSectionSize(1);
        table_->verticalHeader()->setMinimumSectionSize(1);
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        table_->setWordWrap(false);
        // A press selects the cell it falls on, also the one already selected (a file list opens with a
        // row highlighted that a click must choose); keys that move the selection select as they go.
        table_->viewport()->installEventFilter(&pressWatch_);
        QObject::connect(table_, &QTableWidget::currentCellChanged, table_,
                         [this](int row, int col, int, int) {
                             if (Syncing() || pressWatch_.Pressing || row < 0 || col < 0 ||
                                 (row == grid_.Row() && col == grid_.Col()))
                                 return;
                             Dispatch([this, col, row] { grid_.SelectCell(col, row); });
                         });
        QObject::connect(table_, &QTableWidget::cellPressed, table_, [this](int row, int col) {
            pressWatch_.Pressing = false;
            if (Syncing() || row < grid_.FixedRows || col < grid_.FixedCols) return;
            Dispatch([this, col, row] { grid_.SelectCell(col, row); });
        });
        QObject::connect(table_, &QTableWidget::cellDoubleClicked, table_, [this](int row, int col) {
            if (Syncing() || row < grid_.FixedRows || col < grid_.FixedCols) return;
            Dispatch([this] { grid_.DoubleClick(); });
        });
        table_->EnterEndedEdit = [this] {
            if (!Syncing()) Dispatch([this] { grid_.PressKey(ui::VK_RETURN); });
        };
        QObject::connect(table_, &QTableWidget::itemChanged, table_, [this](QTableWidgetItem* item) {
            if (Syncing()) return;
            int col = item->column();
            int row = item->row();
            std::string typed = FromQString(item->text());
            Dispatch([this, col, row, typed] {
                if (col < grid_.ColCount() && row < grid_.RowCount() && typed != grid_.Cells(col, row))
                    grid_.EditCell(col, row, typed);
            });
        });
    }

protected:
    void SyncOwn() override {
        const int cols = grid_.ColCount();
        const int rows = grid_.RowCount();
        Layout layout{rows, cols, grid_.FixedRows, grid_.FixedCols, grid_.FixedColor, grid_.Options};
        if (!(layout == layout_)) {
            layout_ = layout;
            Shape();
        }
        for (int c = 0; c < cols; ++c)
            if (table_->columnWidth(c) != grid_.ColWidths(c)) table_->setColumnWidth(c, grid_.ColWidths(c));
        for (int r = 0; r < rows; ++r)
            if (table_->rowHeight(r) != grid_.RowHeights(r)) table_->setRowHeight(r, grid_.RowHeights(r));
        // A grid sized to its cells shows them all: the table's frame must not bring up scroll bars that
        // would cover its last row.
        int wide = 0, tall = 0;
        for (int c = 0; c < cols; ++c)
            wide += grid_.ColWidths(c);
        for (int r = 0; r < rows; ++r)
            tall += grid_.RowHeights(r);
        const auto fits = [](int content, int room) {
            return content <= room ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
        };
        const Qt::ScrollBarPolicy across = fits(wide, control_.Width), down = fits(tall, control_.Height);
        if (table_->horizontalScrollBarPolicy() != across) table_->setHorizontalScrollBarPolicy(across);
        if (table_->verticalScrollBarPolicy() != down) table_->setVerticalScrollBarPolicy(down);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                QTableWidgetItem* item = table_->item(r, c);
                QString text = ToQString(grid_.Cells(c, r));
                if (item->text() != text) item->setText(text);
            }
        if (!grid_.DrawsSelection()) {
            // Neither the selection colour nor the focus frame of a current cell: nothing looks chosen.
            if (table_->selectionModel()->currentIndex().isValid())
                table_->selectionModel()->clearCurrentIndex();
            if (!table_->selectedItems().isEmpty()) table_->clearSelection();
        } else if (table_->currentRow() != grid_.Row() || table_->currentColumn() != grid_.Col() ||
                   table_->selectedItems().isEmpty()) {
            QItemSelectionModel::SelectionFlags select = QItemSelectionModel::ClearAndSelect;
            if (table_->selectionBehavior() == QAbstractItemView::SelectRows)
                select |= QItemSelectionModel::Rows;
            table_->setCurrentCell(grid_.Row(), grid_.Col(), select);
        }
    }
    void ApplyColor(const QColor& color) override { SetBase(widget_, color); }

private:
    struct Layout {
        int Rows = -1, Cols = -1, FixedRows = 0, FixedCols = 0;
        ui::TColor FixedColor = 0;
        unsigned Options = 0;
        bool operator==(const Layout&) const = default;
    };
    // Marks the time between a mouse press reaching the table and the table's report of the cell
    // pressed, so that the cell is selected once, by the press.
    struct PressWatch : QObject {
        bool Pressing = false;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::MouseButtonPress) Pressing = true;
            if (event->type() == QEvent::MouseButtonRelease) Pressing = false;
            return false;
        }
    };
    ui::StringGrid& grid_;
    GridTable* table_;
    PressWatch pressWatch_;
    Layout layout_;

    // Fixed cells are headings: not selectable, not editable, in the fixed colour.
    void Shape() {
        table_->setRowCount(layout_.Rows);
        table_->setColumnCount(layout_.Cols);
        table_->setShowGrid(grid_.HasOption(ui::goVertLine) || grid_.HasOption(ui::goHorzLine));
        table_->setSelectionBehavior(grid_.HasOption(ui::goRowSelect) ? QAbstractItemView::SelectRows
                                                                      : QAbstractItemView::SelectItems);
        // No edit a while after a click on the selected cell: keys typed in that while open an edit of
        // their own, which the late one would throw away. Typing or a double-click edits at once.
        table_->setEditTriggers(grid_.HasOption(ui::goEditing)
                                    ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                          QAbstractItemView::AnyKeyPressed
                                    : QAbstractItemView::NoEditTriggers);
        table_->setTabKeyNavigation(grid_.HasOption(ui::goTabs));
        for (int r = 0; r < layout_.Rows; ++r)
            for (int c = 0; c < layout_.Cols; ++c) {
                QTableWidgetItem* item = table_->item(r, c);
                if (!item) {
                    item = new QTableWidgetItem;
                    table_->setItem(r, c, item);
                }
                bool fixed = r < layout_.FixedRows || c < layout_.FixedCols;
                Qt::ItemFlags flags = Qt::ItemIsEnabled;
                if (!fixed) flags |= Qt::ItemIsSelectable;
                if (!fixed && grid_.HasOption(ui::goEditing)) flags |= Qt::ItemIsEditable;
                item->setFlags(flags);
                item->setBackground(fixed ? QBrush(ToQColor(layout_.FixedColor)) : QBrush());
            }
    }
};

} // namespace

std::unique_ptr<Mirror> MakeMirror(QtDriver& d, ui::Control& c, Mirror* parent, QWidget* host) {
    using T = ui::ControlType;
    switch (c.Type()) {
    case T::Label:
        return std::make_unique<LabelMirror>(d, static_cast<ui::Label&>(c), parent, host);
    case T::Edit:
    case T::MaskEdit:
        return std::make_unique<EditMirror>(d, static_cast<ui::CustomEdit&>(c), parent, host);
    case T::Memo:
        return std::make_unique<MemoMirror>(d, static_cast<ui::Memo&>(c), parent, host);
    case T::Button:
    case T::SpeedButton:
        return std::make_unique<ButtonMirror>(d, static_cast<ui::Button&>(c), parent, host);
    case T::CheckBox:
        return std::make_unique<CheckMirror<ui::CheckBox, QCheckBox>>(d, static_cast<ui::CheckBox&>(c),
                                                                      parent, host);
    case T::RadioButton:
        return std::make_unique<CheckMirror<ui::RadioButton, QRadioButton>>(
            d, static_cast<ui::RadioButton&>(c), parent, host);
    case T::RadioGroup:
        return std::make_unique<RadioGroupMirror>(d, static_cast<ui::RadioGroup&>(c), parent, host);
    case T::ComboBox:
    case T::DriveComboBox:
        return std::make_unique<ComboMirror>(d, static_cast<ui::ComboBox&>(c), parent, host);
    case T::ListBox:
    case T::FileListBox:
    case T::DirectoryListBox:
        return std::make_unique<ListMirror>(d, static_cast<ui::ListBox&>(c), parent, host);
    case T::GroupBox:
        return std::make_unique<GroupBoxMirror>(d, static_cast<ui::GroupBox&>(c), parent, host);
    case T::Panel:
        return std::make_unique<PaintedMirror<ui::Panel>>(d, static_cast<ui::Panel&>(c), parent, host,
                                                          &PaintPanel);
    case T::Bevel:
        return std::make_unique<PaintedMirror<ui::Bevel>>(d, static_cast<ui::Bevel&>(c), parent, host,
                                                          &PaintBevel);
    case T::Shape:
        return std::make_unique<PaintedMirror<ui::Shape>>(d, static_cast<ui::Shape&>(c), parent, host,
                                                          &PaintShape);
    case T::Image:
        return std::make_unique<PaintedMirror<ui::Image>>(d, static_cast<ui::Image&>(c), parent, host,
                                                          &PaintImage);
    case T::Gauge:
        return std::make_unique<PaintedMirror<ui::Gauge>>(d, static_cast<ui::Gauge&>(c), parent, host,
                                                          &PaintGauge);
    case T::SpinButton:
        return std::make_unique<SpinMirror>(d, static_cast<ui::SpinButton&>(c), parent, host);
    case T::PageControl:
        return std::make_unique<PageControlMirror>(d, static_cast<ui::PageControl&>(c), parent, host);
    case T::TabSheet:
        return std::make_unique<TabSheetMirror>(d, static_cast<ui::TabSheet&>(c), parent, host);
    case T::StringGrid:
        return std::make_unique<GridMirror>(d, static_cast<ui::StringGrid&>(c), parent, host);
    case T::Form:
        break;
    }
    throw std::logic_error("a form cannot be a control of another window: " + c.Name);
}

} // namespace ui_qt::detail
