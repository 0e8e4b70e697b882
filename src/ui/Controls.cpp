/*
 * Implements the controls of a form and the ways a user or the program can act on them. User
 * actions run through Control::Act, which checks that the control can be reached, runs the action
 * under the application's Guard, then settles postponed label sizes and lets the top modal form
 * close if that was asked for. Most actions first note the input and move the focus, and give up
 * if the field being left refuses. Program setters such as SetText or SetItemIndex skip these
 * checks, though several still fire events. Controls hold plain pointers to parent, children and
 * form, which the destructors keep from dangling.
 */
#include "ui/Controls.h"

#include "ui/Forms.h"
#include "ui/InputWatch.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {

// Splits UTF-8 text into its characters.
std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> chars;
    for (size_t i = 0; i < text.size();) {
        // Bytes of the form 10xxxxxx continue a character, so "é" (C3 A9) comes out as one piece
        // of two bytes. Starting at 1 makes the loop advance even on a stray continuation byte.
        size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
            ++n;
        chars.emplace_back(text.substr(i, n));
        i += n;
    }
    return chars;
}

InputWatcher& Watcher() {
    static InputWatcher watcher;
    return watcher;
}

} // namespace

InputWatcher SetInputWatcher(InputWatcher watcher) {
    // The swap leaves the previous watcher in the parameter, so the caller gets it back and can
    // install it again later.
    std::swap(Watcher(), watcher);
    return watcher;
}

void NoteInput(const UserInput& input) {
    if (Watcher()) Watcher()(input);
}

// ---------------------------------------------------------------------------------------------- Control

Control::Control(Control* parent, std::string name)
    : Name(std::move(name)), parent_(parent), form_(parent ? parent->form_ : nullptr) {
    if (parent) parent->children_.push_back(this);
    ++treeChanges_;
}

Control::~Control() {
    ++treeChanges_;
    // A form is its own form_, and by the time this destructor runs for one its Form part is
    // already gone, so it must not be called.
    if (form_ && form_ != this) form_->ControlDestroyed(this);
    if (parent_) std::erase(parent_->children_, this);
    // Children are detached, not deleted. Without this a child that outlives its parent would
    // later erase itself from a list that no longer exists.
    for (Control* child : children_)
        child->parent_ = nullptr;
}

void Control::SetBounds(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
    BoundsChanged();
}

void Control::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    CaptionChanged();
}

void Control::SetFocus() {
    if (!form_ || !TakesFocus()) return;
    ++form_->focusRequests_;
    form_->MoveFocus(this);
}

bool Control::Focused() const {
    return form_ && form_->focused_ == this;
}

// A modal form shuts out the controls of every other form. On the way up to the root, one hidden
// or disabled ancestor is enough to block the control, and so is a tab sheet that is not the
// active page.
bool Control::CanUserAct() const {
    if (!form_ || !form_->Showing()) return false;
    Form* top = App().TopModal();
    if (top && top != form_) return false;
    for (const Control* c = this; c; c = c->parent_) {
        if (!c->Visible || !c->Enabled) return false;
        if (auto* sheet = dynamic_cast<const TabSheet*>(c))
            if (!sheet->TabVisible || sheet->Owner().ActivePage() != sheet) return false;
    }
    return true;
}

// Returns what `action` returned, or false if the control could not be reached or an exception
// escaped, as `delivered` is then never assigned. After the action only locals and App() are used,
// not this control.
bool Control::Act(const std::function<bool()>& action) {
    if (!CanUserAct()) return false;
    bool delivered = false;
    {
        // A depth rather than a flag, because a handler may open a dialog in which further inputs
        // are handled. The destructor lowers it on every way out of the block.
        struct Handling {
            Handling() { ++App().inputDepth_; }
            ~Handling() { --App().inputDepth_; }
        } handling;
        App().Guard([&] { delivered = action(); });
    }
    App().SettleSizes();
    // The top modal form is looked up afresh, as the action may have opened or closed one. A
    // second Guard turns an exception raised while closing into a message box too.
    App().Guard([] {
        if (Form* top = App().TopModal()) top->CloseModalIfRequested();
    });
    return delivered;
}

// Call it only from within Act, which has made sure that form_ is set. True also for a control
// that takes no focus, so clicking one leaves the focus where it is; false means the move was
// refused and the caller must drop the input.
bool Control::TakeFocusByUser() {
    if (!TakesFocus()) return true;
    // A button that cancels leaves whatever the field being typed holds: its text goes back to what the
    // program last put in it, which its exit takes as untouched, so no refusal of the typing holds the
    // window (Escape, which presses without moving the focus, leaves it the same way).
    if (const auto* button = dynamic_cast<const Button*>(this);
        button && (button->Cancel || button->ModalResult == mrCancel))
        if (auto* field = dynamic_cast<CustomEdit*>(form_->focused_);
            field && field != this && field->Text() != field->ProgramText())
            field->SetText(field->ProgramText());
    return form_->MoveFocus(this);
}

void Control::ClickAction() {
    Fire(OnClick, *this);
}

void Control::KeyAction(int key) {
    if (key == VK_RETURN) form_->PressDefaultButton();
    if (key == VK_ESCAPE) form_->PressCancelButton();
}

bool Control::Click() {
    return Act([this] {
        // Noted before the focus moves, so a click that the field being left refuses is still
        // reported to the watcher.
        NoteInput({this, UserInput::Kind::Click, {}, -1, -1, -1});
        if (!TakeFocusByUser()) return false;
        ClickAction();
        return true;
    });
}

bool Control::DoubleClick() {
    return Act([this] {
        NoteInput({this, UserInput::Kind::Click, {}, -1, -1, -1});
        if (!TakeFocusByUser()) return false;
        // A double click does all that a single one does before OnDblClick fires, and the watcher
        // hears of it as one click.
        ClickAction();
        Fire(OnDblClick, *this);
        return true;
    });
}

bool Control::ClickAt(int x, int y) {
    return Act([&] {
        NoteInput({this, UserInput::Kind::Click, {}, -1, -1, -1});
        if (!TakeFocusByUser()) return false;
        if (OnMouseDown) OnMouseDown(*this, x, y);
        if (OnMouseUp) OnMouseUp(*this, x, y);
        ClickAction();
        return true;
    });
}

bool Control::TypeText(std::string_view) {
    return false;
}

bool Control::Leave() {
    return Act([this] { return Focused() && form_->MoveFocus(nullptr); });
}

// A character through the form's preview and the control's own OnKeyPress; 0 when dropped.
static char DeliverKeyPress(Control& control, char c) {
    Form* form = control.OwnerForm();
    if (form && form->KeyPreview && form->OnKeyPress) form->OnKeyPress(*form, c);
    // A character the form's preview has set to 0 never reaches the control's own handler.
    if (c && control.OnKeyPress) control.OnKeyPress(control, c);
    return c;
}

// Typed text reaches the control one character at a time: a single-byte one passes DeliverKeyPress,
// which may change or drop it; `take` gets each character that is left, in order.
template <class Take> static void DeliverTypedText(Control& control, std::string_view text, Take take) {
    for (std::string ch : Characters(text)) {
        // The key handlers take a single char, so a character of several bytes goes straight to
        // `take`.
        if (ch.size() == 1) {
            char c = DeliverKeyPress(control, ch[0]);
            if (!c) continue;
            ch = std::string(1, c);
        }
        take(ch);
    }
}

// The key passes the form's OnKeyDown, the control's OnKeyDown, the key press handlers and last
// KeyAction. A handler that zeroes it stops the rest, yet the answer stays true because the key
// was delivered.
bool Control::PressKey(int key) {
    return Act([&] {
        if (!TakesFocus() || !TakeFocusByUser()) return false;
        if (form_->KeyPreview && form_->OnKeyDown) form_->OnKeyDown(*form_, key);
        if (key && OnKeyDown) OnKeyDown(*this, key);
        if (!key) return true;
        // For these three the key code equals the character code. Others must stay out: VK_LEFT is
        // 37, which as a character would be "%". Dropping the character stops the key, while
        // changing it leaves `key` as it was.
        if (key == VK_RETURN || key == VK_ESCAPE || key == VK_BACK) {
            if (!DeliverKeyPress(*this, static_cast<char>(key))) return true;
        }
        KeyAction(key);
        return true;
    });
}

// ------------------------------------------------------------------------------------------------ Label

Label::Label(Control* parent, std::string name) : Control(parent, std::move(name)) {
    TabStop = false;
    AdjustSize();
}

Label::~Label() {
    // The application keeps a plain pointer to a label whose size was put off, so it has to be
    // withdrawn before the label goes.
    if (unsettled_) App().ForgetPutOffSize(*this);
}

void Label::Settle() {
    if (unsettled_) AdjustSize();
}

namespace {

// Empty text gives one empty line, so a label without a caption keeps the height of a line. The
// pieces are views into `text` and must not outlive it.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string_view::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    lines.push_back(text.substr(start));
    return lines;
}

// The number of lines `line` takes when broken between words to fit `width` (a word wider than the width
// stands on a line of its own).
int WrappedLines(Driver& driver, const TFont& font, std::string_view line, int width) {
    // At 6 pixels a character and a width of 30, "aaa bb cc" takes two lines: "aaa bb" needs 36,
    // so "bb" starts line two, and "bb cc" fits it with exactly 30.
    int count = 1;
    size_t start = 0; // first character of the current line
    size_t end = 0;   // end of the last word that fits on it
    while (end < line.size()) {
        size_t wordStart = line.find_first_not_of(' ', end);
        if (wordStart == std::string_view::npos) break;
        size_t wordEnd = std::min(line.find(' ', wordStart), line.size());
        // The first word finds `end` equal to `start` and is accepted unmeasured; otherwise one
        // wider than the width would count an empty line before it.
        if (end > start && driver.TextWidth(font, line.substr(start, wordEnd - start)) > width) {
            ++count;
            start = wordStart;
        }
        end = wordEnd;
    }
    return count;
}

} // namespace

// Measures only when something the result depends on has changed, then applies the size. It writes
// the fields directly rather than through SetBounds, which would lead back here by way of
// BoundsChanged.
void Label::AdjustSize() {
    if (unsettled_) {
        unsettled_ = false;
        App().ForgetPutOffSize(*this);
    }
    // 0 stands for no wrapping, which also covers a wrapping label that has not been given a width
    // yet.
    const int wrapWidth = WordWrap && Width > 0 ? Width : 0;
    const unsigned long long driverNr = App().DriverChanges();
    if (!measured_ || measured_->Caption != Caption() || measured_->Font != Font ||
        measured_->WrapWidth != wrapWidth || measured_->Driver != driverNr) {
        Driver& driver = App().CurrentDriver();
        const std::vector<std::string_view> lines = Lines(Caption());
        Measure m{Caption(), Font, wrapWidth, driverNr, 0, static_cast<int>(lines.size()), 0};
        if (wrapWidth == 0) {
            for (std::string_view line : lines)
                m.Widest = std::max(m.Widest, driver.TextWidth(Font, line));
        } else {
            // The preset count of unwrapped lines is replaced by a sum. Widest stays 0 here and is
            // not read, since a wrapping label keeps its width.
            m.Lines = 0;
            for (std::string_view line : lines)
                m.Lines += WrappedLines(driver, Font, line, wrapWidth);
        }
        m.LineHeight = driver.TextHeight(Font);
        measured_ = std::move(m);
    }
    if (wrapWidth == 0) {
        // Keeps the right edge in place, and must come before Width is overwritten: with Left 100,
        // Width 50 and a text 30 wide, Left becomes 120 and the edge stays at 150.
        if (Alignment == taRightJustify && Width > 0) Left += Width - measured_->Widest;
        Width = measured_->Widest;
    }
    Height = measured_->Lines * measured_->LineHeight;
}

void Label::CaptionChanged() {
    if (!AutoSize) return;
    if (MeasureLater && App().HandlingInput()) {
        // The flag puts the label on the application's list once, however often its caption
        // changes during the input, and AdjustSize clears it.
        if (!unsettled_) {
            unsettled_ = true;
            App().PutOffSize(*this);
        }
        return;
    }
    AdjustSize();
}

void Label::BoundsChanged() {
    // An automatic label overrides the size it is given: the height always follows the text, and
    // the width too unless the label wraps to it.
    if (AutoSize && !Caption().empty()) AdjustSize();
}

// ------------------------------------------------------------------------------------------------- Edits

CustomEdit::CustomEdit(Control* parent, std::string name) : Control(parent, std::move(name)) {
    SetBounds(0, 0, 121, 21);
    Color = clWindow;
}

void CustomEdit::SetText(std::string text) {
    // Set before Replace, whose OnChange handler may read it. Typing calls Replace alone, and that
    // difference is how TakeFocusByUser finds a field with typed text to restore.
    programText_ = text;
    Replace(std::move(text));
}

void CustomEdit::Replace(std::string text) {
    // Setting the same text fires no OnChange and leaves the selection alone, which also ends the
    // loop when a handler writes back the value it was told of.
    if (text == text_) return;
    text_ = std::move(text);
    SelStart = CodePoints(text_);
    SelLength = 0;
    Fire(OnChange, *this);
}

void CustomEdit::SelectAll() {
    SelStart = 0;
    SelLength = CodePoints(text_);
}

bool CustomEdit::TypeText(std::string_view text) {
    return Act([&] {
        NoteInput({this, UserInput::Kind::Text, std::string(text), -1, -1, -1});
        // A read-only field still takes the focus before it refuses the text.
        if (!TakeFocusByUser() || ReadOnly) return false;
        SelectAll();
        bool replaced = false;
        DeliverTypedText(*this, text, [&](const std::string& ch) {
            // The first character accepted replaces the old text and later ones are appended to
            // text_ as it then stands, including what an OnChange handler made of it. If the
            // handlers drop every character, the old text stays.
            std::string next = replaced ? text_ + ch : ch;
            // The limit counts characters, not bytes: with MaxLength 3, typing "12345" leaves
            // "123".
            if (MaxLength > 0 && CodePoints(next) > MaxLength) return;
            replaced = true;
            Replace(std::move(next));
        });
        if (text.empty()) Replace({});
        return true;
    });
}

std::vector<std::string> Memo::Lines() const {
    std::vector<std::string> lines;
    // Empty text means no lines at all, unlike a label's caption, while "a" followed by a line end
    // gives "a" and an empty line.
    if (text_.empty()) return lines;
    size_t start = 0;
    for (;;) {
        size_t end = text_.find('\n', start);
        lines.push_back(text_.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

void Memo::SetLines(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i];
    // One call for the joined text, so OnChange fires at most once however many lines there are.
    SetText(std::move(text));
}

void Memo::AddLine(const std::string& line) {
    SetText(text_.empty() ? line : text_ + "\n" + line);
}

void Memo::KeyAction(int key) {
    // Return is used up by the new line here and does not go on to the inherited handling.
    if (key == VK_RETURN && WantReturns && !ReadOnly)
        Replace(text_ + "\n");
    else
        CustomEdit::KeyAction(key);
}

// ----------------------------------------------------------------------------------------------- Buttons

Button::Button(Control* parent, std::string name) : Control(parent, std::move(name)) {
    SetBounds(0, 0, 75, 25);
}

void Button::Press() {
    // Buttons with the same nonzero GroupIndex and the same parent share one pressed state.
    // Pressing the one that is down releases it only with AllowAllUp; the others are released
    // without an event.
    if (GroupIndex != 0) {
        if (!Down) {
            Down = true;
            if (Parent())
                for (Control* c : Parent()->Controls())
                    if (auto* b = dynamic_cast<Button*>(c); b && b != this && b->GroupIndex == GroupIndex)
                        b->Down = false;
        } else if (AllowAllUp) {
            Down = false;
        }
    }
    // Set before OnClick fires, so the handler sees the form's result and can still change it.
    if (ModalResult != mrNone && OwnerForm()) OwnerForm()->ModalResult = ModalResult;
    Fire(OnClick, *this);
}

CheckBox::CheckBox(Control* parent, std::string name) : Control(parent, std::move(name)) {
    SetBounds(0, 0, 97, 17);
}

void CheckBox::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    // Fires for a change made by the program as well as one made by the user.
    Fire(OnClick, *this);
}

RadioButton::RadioButton(Control* parent, std::string name) : Control(parent, std::move(name)) {
    SetBounds(0, 0, 113, 17);
    TabStop = false;
}

void RadioButton::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    // Only the checked button of a group is a tab stop, so Tab enters the group at the current
    // choice.
    TabStop = checked;
    if (!checked) return;
    if (Parent())
        for (Control* c : Parent()->Controls())
            if (auto* r = dynamic_cast<RadioButton*>(c); r && r != this) {
                // Written directly rather than through SetChecked. OnClick then fires once, for
                // the new choice, when the whole group is already consistent.
                r->checked_ = false;
                r->TabStop = false;
            }
    Fire(OnClick, *this);
}

// ----------------------------------------------------------------------------------------------- Lists

int ItemsControl::ItemIndex() const {
    // Checked on every read because Items can shrink after the index was stored: a stored 4 with
    // three items left reads as -1.
    return itemIndex_ >= 0 && itemIndex_ < static_cast<int>(Items.size()) ? itemIndex_ : -1;
}

void ItemsControl::SetItemIndex(int index) {
    itemIndex_ = index >= 0 && index < static_cast<int>(Items.size()) ? index : -1;
    IndexChanged();
}

bool ItemsControl::Pick(int index) {
    return Act([&] {
        NoteInput({this, UserInput::Kind::Pick, {}, index, -1, -1});
        if (index < 0 || index >= static_cast<int>(Items.size())) return false;
        if (!TakeFocusByUser()) return false;
        // Compared before the index is overwritten, as RadioGroup fires OnClick only on a real
        // change while lists and combo boxes fire on every pick.
        bool changed = ItemIndex() != index;
        itemIndex_ = index;
        IndexChanged();
        Picked(changed);
        return true;
    });
}

RadioGroup::RadioGroup(Control* parent, std::string name) : ItemsControl(parent, std::move(name)) {
    SetBounds(0, 0, 185, 105);
}

void RadioGroup::Picked(bool changed) {
    if (changed) Fire(OnClick, *this);
}

ComboBox::ComboBox(Control* parent, std::string name) : ItemsControl(parent, std::move(name)) {
    SetBounds(0, 0, 145, 21);
    Color = clWindow;
}

std::string ComboBox::Text() const {
    if (ItemIndex() >= 0) return Items[ItemIndex()];
    return Style == csDropDown ? text_ : std::string();
}

void ComboBox::SetText(std::string text) {
    auto it = std::find(Items.begin(), Items.end(), text);
    // The first item that matches exactly is selected. Other text is kept only in the csDropDown
    // style and is otherwise lost, leaving nothing selected. No event fires.
    itemIndex_ = it == Items.end() ? -1 : static_cast<int>(it - Items.begin());
    text_ = itemIndex_ < 0 && Style == csDropDown ? std::move(text) : std::string();
}

bool ComboBox::TypeText(std::string_view text) {
    return Act([&] {
        NoteInput({this, UserInput::Kind::Text, std::string(text), -1, -1, -1});
        if (Style != csDropDown || !TakeFocusByUser()) return false;
        bool replaced = false;
        DeliverTypedText(*this, text, [&](const std::string& ch) {
            // Text() is read before the index is reset, so if an OnChange handler selected an
            // item, the next character is added to that item's text.
            text_ = replaced ? Text() + ch : ch;
            itemIndex_ = -1;
            replaced = true;
            Fire(OnChange, *this);
        });
        return true;
    });
}

void ComboBox::Picked(bool) {
    Fire(OnClick, *this);
    Fire(OnChange, *this);
}

ListBox::ListBox(Control* parent, std::string name) : ItemsControl(parent, std::move(name)) {
    SetBounds(0, 0, 121, 97);
    Color = clWindow;
}

void ListBox::Picked(bool) {
    Fire(OnClick, *this);
}

// ------------------------------------------------------------------------------------ Containers, shapes

GroupBox::GroupBox(Control* parent, std::string name) : Control(parent, std::move(name)) {
    SetBounds(0, 0, 185, 105);
}

Panel::Panel(Control* parent, std::string name) : Control(parent, std::move(name)) {
    SetBounds(0, 0, 185, 41);
}

Bevel::Bevel(Control* parent, std::string name) : Control(parent, std::move(name)) {
    SetBounds(0, 0, 50, 50);
}

Shape::Shape(Control* parent, std::string name) : Control(parent, std::move(name)) {
    SetBounds(0, 0, 65, 65);
}

SpinButton::SpinButton(Control* parent, std::string name) : Control(parent, std::move(name)) {
    SetBounds(0, 0, 20, 25);
}

bool SpinButton::ClickUp() {
    // The focus is not moved, so a field being edited keeps it and its exit does not run.
    return Act([this] {
        NoteInput({this, UserInput::Kind::Spin, {}, -1, -1, -1});
        Fire(OnUpClick, *this);
        return true;
    });
}

bool SpinButton::ClickDown() {
    return Act([this] {
        NoteInput({this, UserInput::Kind::Spin, {}, -1, -1, -1});
        Fire(OnDownClick, *this);
        return true;
    });
}

// ------------------------------------------------------------------------------------------------- Pages

PageControl::PageControl(Control* parent, std::string name) : Control(parent, std::move(name)) {
    SetBounds(0, 0, 289, 193);
}

int PageControl::PageCount() const {
    return static_cast<int>(std::count_if(Controls().begin(), Controls().end(),
                                          [](Control* c) { return dynamic_cast<TabSheet*>(c) != nullptr; }));
}

TabSheet& PageControl::Pages(int index) const {
    int i = 0;
    // Counts tab sheets only, in the order of the children; `i` does not advance for other
    // controls.
    for (Control* c : Controls())
        if (auto* sheet = dynamic_cast<TabSheet*>(c); sheet && i++ == index) return *sheet;
    throw std::out_of_range("page " + std::to_string(index) + " of " + Name);
}

int PageControl::ActivePageIndex() const {
    return active_ ? active_->PageIndex() : -1;
}

// The program's way to change page: nullptr leaves no page active, and neither OnChanging nor
// OnChange fires, unlike in SelectTab.
void PageControl::SetActivePage(TabSheet* page) {
    if (page && page->Parent() != this) throw std::invalid_argument(page->Name + " is not a page of " + Name);
    active_ = page;
}

void PageControl::SetActivePageIndex(int index) {
    SetActivePage(index < 0 ? nullptr : &Pages(index));
}

bool PageControl::SelectTab(int index) {
    return Act([&] {
        if (index < 0 || index >= PageCount() || !Pages(index).TabVisible) return false;
        // The field being left can refuse before OnChanging is asked. Either refusal keeps the old
        // page, and choosing the page already active succeeds without events.
        if (!TakeFocusByUser()) return false;
        TabSheet* page = &Pages(index);
        if (page == active_) return true;
        bool allow = true;
        if (OnChanging) OnChanging(*this, allow);
        if (!allow) return false;
        active_ = page;
        Fire(OnChange, *this);
        return true;
    });
}

TabSheet::TabSheet(PageControl* parent, std::string name) : Control(parent, std::move(name)) {
    TabStop = false;
    // The first sheet created becomes the active page, so a page control with sheets starts with
    // one showing.
    if (!parent->active_) parent->active_ = this;
}

TabSheet::~TabSheet() {
    // Parent() is null when the page control was destroyed first, and Owner() must not be called
    // then. No other page is made active in place of this one.
    if (Parent() && Owner().active_ == this) Owner().active_ = nullptr;
}

PageControl& TabSheet::Owner() const {
    return static_cast<PageControl&>(*Parent());
}

int TabSheet::PageIndex() const {
    for (int i = 0; i < Owner().PageCount(); ++i)
        if (&Owner().Pages(i) == this) return i;
    return -1;
}

// ------------------------------------------------------------------------------------------ Image, gauge

Image::Image(Control* parent, std::string name) : Control(parent, std::move(name)) {
    SetBounds(0, 0, 105, 105);
    TabStop = false;
}

Gauge::Gauge(Control* parent, std::string name) : Control(parent, std::move(name)) {
    SetBounds(0, 0, 100, 100);
    TabStop = false;
}

void Gauge::SetProgress(int value) {
    // std::clamp needs its bounds in order, so a MaxValue below MinValue is raised to MinValue and
    // the progress ends up there.
    progress_ = std::clamp(value, MinValue, std::max(MinValue, MaxValue));
}

int Gauge::PercentDone() const {
    // Widened so that neither the difference nor the product with 100 overflows an int. The
    // division drops the fraction: 2 on a scale of 0 to 3 gives 200 / 3 = 66.
    long long range = static_cast<long long>(MaxValue) - MinValue;
    if (range <= 0) return 0;
    return static_cast<int>((static_cast<long long>(progress_) - MinValue) * 100 / range);
}

} // namespace ui
