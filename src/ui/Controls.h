#pragma once
// Controls of the headless window toolkit.
//
// A control is a member of its form class and is parented at construction:
//     ui::Button StartButton{&WelcomePanel, "StartButton"};
// Declare a parent before its children. Positions are pixels relative to the parent.
//
// Two kinds of entry points:
// - Properties and setters are what the program's code does. Setters that raise events say so; the
//   events they raise run directly, so an exception in them travels on to the caller.
// - User actions (Click, TypeText, Leave, PressKey, Pick, ...) do what a person does, with every event
//   a real window raises, in order. They return false when the action could not be made or was not
//   delivered (the control is hidden or disabled, its form is not showing or is behind a modal form,
//   or leaving the focused control was refused). Each one is handled as one input of the window system:
//   an exception escaping a handler ends it and is shown as an error message box. After it, a modal form
//   whose ModalResult was set closes.
#include "ui/Application.h"
#include "ui/Canvas.h"
#include "ui/Colors.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Form;

enum class ControlType {
    Form,
    Label,
    Edit,
    MaskEdit,
    Memo,
    Button,
    SpeedButton,
    CheckBox,
    RadioButton,
    RadioGroup,
    ComboBox,
    ListBox,
    GroupBox,
    Panel,
    Bevel,
    Shape,
    SpinButton,
    PageControl,
    TabSheet,
    StringGrid,
    Image,
    Gauge,
    FileListBox,
    DirectoryListBox,
    DriveComboBox
};

using TNotifyEvent = std::function<void(Control& sender)>;
using TKeyEvent = std::function<void(Control& sender, int& key)>;
using TKeyPressEvent = std::function<void(Control& sender, char& key)>;
using TMouseEvent = std::function<void(Control& sender, int x, int y)>;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter };

class Control {
public:
    Control(Control* parent, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual ControlType Type() const = 0;

    std::string Name;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = true;
    bool Enabled = true;
    std::string Hint;
    bool ShowHint = true;
    TColor Color = clBtnFace;
    TFont Font;
    int Tag = 0;
    // Whether Tab and the first focus of a shown form stop here (for controls that take the focus).
    bool TabStop = true;

    Control* Parent() const { return parent_; }
    const std::vector<Control*>& Controls() const { return children_; }
    // Counts every control made or destroyed, in any form: a front end that mirrors the controls knows its
    // mirror still holds while the count has not moved, without walking the tree again.
    static unsigned long long TreeChanges() { return treeChanges_; }
    // The form the control belongs to (the form itself for a form).
    Form* OwnerForm() const { return form_; }
    void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return {Left, Top, Left + Width, Top + Height}; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    // Focus from code: the focused control's OnExit, then this control's OnEnter. Focusing a radio
    // button checks it.
    void SetFocus();
    bool Focused() const;
    // Whether a person could act on it now: visible and enabled up to its form, on the active page of
    // any page control, and its form showing and not behind a modal form.
    bool CanUserAct() const;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnChange;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;

    // User: a click. A control that takes the focus gets it first (the focused control's OnExit runs;
    // when that exit showed a message box or set the focus itself, the click is not delivered).
    bool Click();
    bool DoubleClick();
    // User: a press of the mouse at (x, y) inside the control: OnMouseDown, OnMouseUp, then as Click.
    bool ClickAt(int x, int y);
    // User: selects the whole text and types `text` over it, one character at a time (each through
    // OnKeyPress, which may change the character or drop it by setting it to 0). For controls with
    // editable text only.
    virtual bool TypeText(std::string_view text);
    // User: moves the focus away from this control (Tab); its OnExit runs. False when the exit kept the
    // focus or showed a message.
    bool Leave();
    // User: a key pressed in this control (focused first): OnKeyDown (the form's first when its
    // KeyPreview is set), then for Enter, Escape and Backspace OnKeyPress, then the key's default
    // action: Enter activates the focused button or else the form's Default button, Escape the form's
    // Cancel button. A handler that sets the key to 0 stops it. Characters are typed with TypeText.
    bool PressKey(int key);

    // Whether a click or Tab gives it the focus (edits, buttons, lists, grids; not labels, images, speed
    // buttons, spin buttons or containers).
    virtual bool TakesFocus() const { return false; }

    // Brings up to date a size that was put off (see Label::MeasureLater): a front end settles a control
    // before it reads its bounds.
    virtual void Settle() {}

protected:
    // The control's own reaction to a click once it has the focus (default: OnClick).
    virtual void ClickAction();
    virtual void KeyAction(int key);
    virtual void FocusGained() {}
    virtual void CaptionChanged() {}
    // After SetBounds.
    virtual void BoundsChanged() {}
    // Runs `action` as one user input (see the top of this file).
    bool Act(const std::function<bool()>& action);
    // Gives this control the focus as a person does; false when refused.
    bool TakeFocusByUser();
    static void Fire(const TNotifyEvent& event, Control& sender) {
        if (event) event(sender);
    }

private:
    friend class Form;
    inline static unsigned long long treeChanges_ = 0;
    Control* parent_;
    Form* form_;
    std::vector<Control*> children_;
    std::string caption_;
};

// Also the static text. Sizes itself to its caption unless AutoSize is cleared.
class Label : public Control {
public:
    Label(Control* parent, std::string name);
    ~Label() override;
    ControlType Type() const override { return ControlType::Label; }
    // A label that sizes itself takes the size of its caption whenever the caption or its bounds are
    // set, so that a caption set before the bounds still shows: one line per line of the caption, as wide
    // as the widest; a right-justified label keeps its right edge. A word-wrapped label keeps the width it
    // was given and is as high as its wrapped lines; without a width it takes that of its caption.
    bool AutoSize = true;
    bool WordWrap = false;
    bool Transparent = false;
    TAlignment Alignment = taLeftJustify;
    // Where its lines stand in a label higher than they are: a value shown in a box of its own colour
    // stands in the middle, clear of the box's edges.
    TTextLayout Layout = tlTop;
    // Sizes the label to its caption with the current font (as above), whatever AutoSize says. The caption
    // is measured again only when its text, its font, its wrapping width or the driver changed since it was
    // last measured: a window that sets its captions every day of a run mostly sets them to what they were.
    void AdjustSize();
    // A label whose caption changes many times in one handler (a value of every simulated day) may put
    // its measuring off: a caption set while an input is handled is then measured once, when a front end
    // shows the label (Settle), when the input has been handled or when a dialog opens, and not at every
    // change. The handler that sets its caption must then neither read its size nor set its Width.
    bool MeasureLater = false;
    void Settle() override;

protected:
    void CaptionChanged() override;
    void BoundsChanged() override;

private:
    // What the caption measured when it was last measured, and what that measure depended on.
    struct Measure {
        std::string Caption;
        TFont Font;
        int WrapWidth = 0; // 0: not wrapped
        unsigned long long Driver = 0;
        int Widest = 0;
        int Lines = 0;
        int LineHeight = 0;
    };
    std::optional<Measure> measured_;
    bool unsettled_ = false; // a caption set since the last measure was put off
};

// Edit, masked edit and memo.
class CustomEdit : public Control {
public:
    CustomEdit(Control* parent, std::string name);
    const std::string& Text() const { return text_; }
    // Runs OnChange only when the text differs.
    void SetText(std::string text);
    // The text the program last put in with SetText; what the user types does not change it, so a field
    // whose typed text is refused can show again the value it held.
    const std::string& ProgramText() const { return programText_; }
    // The label that names the field in messages, where it is not the label before it on its line (the
    // heading of a column of fields).
    const Control* NamedBy = nullptr;
    bool ReadOnly = false;
    int MaxLength = 0; // 0: no limit (counted in characters)
    int SelStart = 0;
    int SelLength = 0;
    void SelectAll();
    bool TypeText(std::string_view text) override;

protected:
    friend class Form; // types a field back on the close box's road
    bool TakesFocus() const override { return true; }
    // Replaces the text without touching ProgramText (the user's typing); runs OnChange as SetText does.
    void Replace(std::string text);
    std::string text_;
    std::string programText_;
};

class Edit : public CustomEdit {
public:
    using CustomEdit::CustomEdit;
    ControlType Type() const override { return ControlType::Edit; }
};

// The mask is kept for the front end; the text is not checked against it.
class MaskEdit : public CustomEdit {
public:
    using CustomEdit::CustomEdit;
    ControlType Type() const override { return ControlType::MaskEdit; }
    std::string EditMask;
};

// Text lines joined by "\n". Enter types a line break instead of pressing the default button.
class Memo : public CustomEdit {
public:
    using CustomEdit::CustomEdit;
    ControlType Type() const override { return ControlType::Memo; }
    bool WordWrap = true;
    bool WantReturns = true;
    std::vector<std::string> Lines() const;
    void SetLines(const std::vector<std::string>& lines);
    void AddLine(const std::string& line); // runs OnChange
    void Clear() { SetText({}); }

protected:
    void KeyAction(int key) override;
};

// Push button, bitmap button (Glyph) and, as SpeedButton, the tool button that never takes the focus.
// A press sets its form's ModalResult to the button's ModalResult first, then runs OnClick (which may set
// the form's ModalResult back to mrNone to keep the form open); a modal form closes after the action.
// With a GroupIndex, a press puts the button Down and raises the other buttons of that group in the same
// parent; AllowAllUp lets a press raise a Down button.
class Button : public Control {
public:
    Button(Control* parent, std::string name);
    ControlType Type() const override { return ControlType::Button; }
    int ModalResult = mrNone;
    bool Default = false; // Enter anywhere in the form presses it
    bool Cancel = false;  // Escape presses it
    std::string Glyph;    // picture file shown on the button
    bool Down = false;
    int GroupIndex = 0;
    bool AllowAllUp = false;
    bool Flat = false;
    // The press itself (OnClick and ModalResult) without the focus change; used for Enter and Escape.
    void Press();

protected:
    bool TakesFocus() const override { return true; }
    void ClickAction() override { Press(); }
};

class SpeedButton : public Button {
public:
    using Button::Button;
    ControlType Type() const override { return ControlType::SpeedButton; }

protected:
    bool TakesFocus() const override { return false; }
};

class CheckBox : public Control {
public:
    CheckBox(Control* parent, std::string name);
    ControlType Type() const override { return ControlType::CheckBox; }
    bool Checked() const { return checked_; }
    // Runs OnClick when the state changes, whether set by code or by a click.
    void SetChecked(bool checked);

protected:
    bool TakesFocus() const override { return true; }
    void ClickAction() override { SetChecked(!checked_); }

private:
    bool checked_ = false;
};

// Radio buttons with the same parent exclude each other.
class RadioButton : public Control {
public:
    RadioButton(Control* parent, std::string name);
    ControlType Type() const override { return ControlType::RadioButton; }
    bool Checked() const { return checked_; }
    // Checking unchecks the sibling radio buttons and then runs OnClick; it runs nothing when the button
    // was already checked, and unchecking runs nothing. Code and clicks alike.
    void SetChecked(bool checked);

protected:
    bool TakesFocus() const override { return true; }
    // Receiving the focus (by a click, Tab or code) checks the button.
    void FocusGained() override { SetChecked(true); }
    void ClickAction() override { SetChecked(true); }

private:
    bool checked_ = false;
};

// Base of the controls that show a list of items and a selected index.
class ItemsControl : public Control {
public:
    using Control::Control;
    std::vector<std::string> Items;
    // -1 when nothing is selected or the index no longer names an item.
    int ItemIndex() const;
    // Setting the index from code runs no event.
    void SetItemIndex(int index);
    // User: chooses item `index` (the control takes the focus first).
    bool Pick(int index);

protected:
    bool TakesFocus() const override { return true; }
    // Events of a pick by the user, after the index is set.
    virtual void Picked(bool changed) = 0;
    virtual void IndexChanged() {}
    int itemIndex_ = -1;
};

// A group of radio buttons given by Items. Picking another item runs OnClick.
class RadioGroup : public ItemsControl {
public:
    RadioGroup(Control* parent, std::string name);
    ControlType Type() const override { return ControlType::RadioGroup; }
    int Columns = 1;

protected:
    void Picked(bool changed) override;
};

enum TComboBoxStyle { csDropDown, csDropDownList };

// Picking an item runs OnClick, then OnChange. With csDropDown the user can also type a text (OnChange
// at each character); setting the text or the index from code runs nothing.
class ComboBox : public ItemsControl {
public:
    ComboBox(Control* parent, std::string name);
    ControlType Type() const override { return ControlType::ComboBox; }
    TComboBoxStyle Style = csDropDown;
    int DropDownCount = 8;
    // The selected item, or with csDropDown what was typed.
    std::string Text() const;
    void SetText(std::string text);
    bool TypeText(std::string_view text) override;

protected:
    void Picked(bool changed) override;
    void IndexChanged() override { text_.clear(); }

private:
    std::string text_;
};

// Picking an item runs OnClick.
class ListBox : public ItemsControl {
public:
    ListBox(Control* parent, std::string name);
    ControlType Type() const override { return ControlType::ListBox; }

protected:
    void Picked(bool changed) override;
};

class GroupBox : public Control {
public:
    GroupBox(Control* parent, std::string name);
    ControlType Type() const override { return ControlType::GroupBox; }
};

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class Panel : public Control {
public:
    Panel(Control* parent, std::string name);
    ControlType Type() const override { return ControlType::Panel; }
    TBevelCut BevelOuter = bvRaised;
    TBevelCut BevelInner = bvNone;
    int BevelWidth = 1;
    int BorderWidth = 0;
    TAlignment Alignment = taCenter;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class Bevel : public Control {
public:
    Bevel(Control* parent, std::string name);
    ControlType Type() const override { return ControlType::Bevel; }
    TBevelShape Shape = bsBox;
    TBevelStyle Style = bsLowered;
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class Shape : public Control {
public:
    Shape(Control* parent, std::string name);
    ControlType Type() const override { return ControlType::Shape; }
    TShapeType ShapeType = stRectangle;
    TPen Pen;
    TBrush Brush;
};

// Two arrows; each click runs OnUpClick or OnDownClick. It never takes the focus.
class SpinButton : public Control {
public:
    SpinButton(Control* parent, std::string name);
    ControlType Type() const override { return ControlType::SpinButton; }
    TNotifyEvent OnUpClick;
    TNotifyEvent OnDownClick;
    bool ClickUp();
    bool ClickDown();
};

class TabSheet;

// Its pages are the TabSheets created with it as parent; the first becomes the active page. Setting the
// active page from code runs nothing; a user's change of tab runs OnChanging (which may refuse it),
// then OnChange.
class PageControl : public Control {
public:
    PageControl(Control* parent, std::string name);
    ControlType Type() const override { return ControlType::PageControl; }
    std::function<void(Control& sender, bool& allowChange)> OnChanging;

    int PageCount() const;
    TabSheet& Pages(int index) const;
    TabSheet* ActivePage() const { return active_; }
    int ActivePageIndex() const;
    void SetActivePage(TabSheet* page);
    void SetActivePageIndex(int index);
    // User: clicks the tab of page `index` (counting every page, shown tabs or not).
    bool SelectTab(int index);

protected:
    bool TakesFocus() const override { return true; }

private:
    friend class TabSheet;
    TabSheet* active_ = nullptr;
};

class TabSheet : public Control {
public:
    TabSheet(PageControl* parent, std::string name);
    ~TabSheet() override;
    ControlType Type() const override { return ControlType::TabSheet; }
    bool TabVisible = true;
    PageControl& Owner() const;
    int PageIndex() const;
};

// A picture from a file or drawn through Canvas, which records into Picture.
class Image : public Control {
public:
    Image(Control* parent, std::string name);
    ControlType Type() const override { return ControlType::Image; }
    TPicture Picture;
    TCanvas Canvas{Picture, this};
    bool Stretch = false;
    bool Center = false;
    bool Transparent = false;
    bool Proportional = false;
};

enum TGaugeKind { gkText, gkHorizontalBar, gkVerticalBar, gkPie, gkNeedle };

// A bar or pie filled in ForeColor over BackColor in proportion to Progress between MinValue and
// MaxValue. Progress is kept within the limits.
class Gauge : public Control {
public:
    Gauge(Control* parent, std::string name);
    ControlType Type() const override { return ControlType::Gauge; }
    TGaugeKind Kind = gkHorizontalBar;
    TColor ForeColor = clBlack;
    TColor BackColor = clWhite;
    bool ShowText = true;
    int MinValue = 0;
    int MaxValue = 100;
    int Progress() const { return progress_; }
    void SetProgress(int value);
    // Progress as a whole percentage of the range (0 when the range is empty).
    int PercentDone() const;

private:
    int progress_ = 0;
};

} // namespace ui
