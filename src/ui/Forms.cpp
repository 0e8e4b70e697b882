#include "ui/Forms.h"

#include "ui/Grid.h"

#include <stdexcept>

namespace ui {

Form::Form(std::string name) : Control(nullptr, std::move(name)) {
    form_ = this;
    SetBounds(0, 0, 640, 480);
    App().Register(this);
}

Form::~Form() {
    App().Unregister(this);
}

void Form::ControlDestroyed(Control* control) {
    if (focused_ == control) focused_ = nullptr;
    if (exiting_ == control) exiting_ = nullptr;
    if (refusedExit_ == control) refusedExit_ = nullptr;
}

void Form::SetActiveControl(Control* control) {
    if (control) {
        control->SetFocus();
    } else {
        ++focusRequests_;
        MoveFocus(nullptr);
    }
}

bool Form::MoveFocus(Control* target) {
    Control* old = focused_;
    if (old == target) return true;
    // A control whose exit is running is not exited again when that exit moves the focus.
    if (old && old != exiting_) {
        int dialogs = App().DialogCount();
        int requests = focusRequests_;
        Control* outer = exiting_;
        exiting_ = old;
        try {
            Fire(old->OnExit, *old);
        } catch (...) {
            exiting_ = outer;
            throw;
        }
        exiting_ = outer;
        if (App().DialogCount() != dialogs || focusRequests_ != requests || focused_ != old) {
            refusedExit_ = old;
            return false;
        }
    }
    focused_ = target;
    if (target) {
        Fire(target->OnEnter, *target);
        target->FocusGained();
    }
    return true;
}

namespace {

Control* FirstFocusable(const Control& parent) {
    for (Control* c : parent.Controls()) {
        if (c->TakesFocus() && c->TabStop && c->CanUserAct()) return c;
        if (Control* inner = FirstFocusable(*c)) return inner;
    }
    return nullptr;
}

template <class Match> Button* FindButton(const Control& parent, Match match) {
    for (Control* c : parent.Controls()) {
        if (auto* b = dynamic_cast<Button*>(c); b && match(*b) && b->CanUserAct()) return b;
        if (Button* inner = FindButton(*c, match)) return inner;
    }
    return nullptr;
}

} // namespace

void Form::FocusFirst() {
    if (focused_ && focused_->CanUserAct()) return;
    focused_ = nullptr;
    if (Control* first = FirstFocusable(*this)) MoveFocus(first);
}

void Form::BecomeShowing() {
    showing_ = true;
    App().Shown(this);
}

void Form::StopShowing() {
    showing_ = false;
    App().Hidden(this);
}

bool Form::RunActivate() {
    if (activating_ || !showing_) return true;
    activating_ = true;
    const bool done = App().Guard([this] { Fire(OnActivate, *this); });
    activating_ = false;
    return done;
}

void Form::Show() {
    if (showing_) {
        if (App().ActiveForm() != this) {
            App().Shown(this);
            RunActivate();
        }
        return;
    }
    modal_ = false;
    BecomeShowing();
    App().Guard([this] { Fire(OnShow, *this); });
    App().Guard([this] { FocusFirst(); });
    RunActivate();
}

void Form::Hide() {
    if (!showing_) return;
    if (modal_ && ModalResult == mrNone) ModalResult = mrCancel;
    App().Guard([this] { Fire(OnHide, *this); });
    StopShowing();
}

int Form::ShowModal() {
    if (showing_) throw std::logic_error("Cannot make a visible window modal: " + Name);
    ++App().dialogCount_;
    ModalResult = mrNone;
    modal_ = true;
    BecomeShowing();
    try {
        bool opened = App().Guard([this] { Fire(OnShow, *this); });
        App().Guard([this] { FocusFirst(); });
        opened = RunActivate() && opened;
        // A window whose opening failed (a file it shows could not be read) was shown the error and does
        // not stay open half-filled, where it would look empty and could be saved over the file.
        if (!opened && showing_ && CloseWhenOpeningFails) {
            if (ModalResult == mrNone) ModalResult = mrCancel;
            StopShowing();
        }
        App().Guard([this] { CloseModalIfRequested(); });
        App().SettleSizes();
        if (showing_) App().CurrentDriver().RunModal(*this);
    } catch (...) {
        if (showing_) StopShowing();
        modal_ = false;
        throw;
    }
    if (showing_) {
        // The driver gave up on the form: it leaves as by the close box, without asking.
        if (ModalResult == mrNone) ModalResult = mrCancel;
        StopShowing();
    }
    modal_ = false;
    return ModalResult;
}

bool Form::CloseQueryAndClose() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(*this, canClose);
    if (!canClose) return false;
    TCloseAction action = caHide;
    if (OnClose) OnClose(*this, action);
    return action != caNone;
}

void Form::CloseModalIfRequested() {
    if (!modal_ || !showing_ || ModalResult == mrNone) return;
    bool close = false;
    try {
        close = CloseQueryAndClose();
    } catch (...) {
        ModalResult = mrNone;
        throw;
    }
    if (!close) {
        ModalResult = mrNone;
        return;
    }
    App().Guard([this] { Fire(OnHide, *this); });
    StopShowing();
}

void Form::Close() {
    if (!showing_) return;
    if (modal_) {
        ModalResult = mrCancel;
        return;
    }
    if (!CloseQueryAndClose()) return;
    Hide();
    if (App().MainForm == this) App().Terminate();
}

void Form::GiveBackFieldBeingTyped() {
    // Its text goes back to what the program last put in it, which its exit takes as untouched: no
    // refusal of the typing holds a window that is being left. A table's cell typed over goes back to
    // what it held before the typing, alike.
    if (auto* field = dynamic_cast<CustomEdit*>(focused_); field && field->Text() != field->ProgramText())
        field->SetText(field->ProgramText());
    if (auto* grid = dynamic_cast<StringGrid*>(focused_)) grid->GiveBackTyping();
}

bool Form::CloseByUser() {
    if (CloseBoxButton && CloseBoxButton->CanUserAct()) {
        // A close box that cancels leaves whatever the field being typed holds, as its button does; one
        // that asks about the edits asks about what was typed.
        if (CloseBoxButton->Cancel || CloseBoxButton->ModalResult == mrCancel) GiveBackFieldBeingTyped();
        auto* typed = dynamic_cast<CustomEdit*>(focused_);
        if (typed && typed->Text() == typed->ProgramText()) typed = nullptr;
        const std::string held = typed ? typed->ProgramText() : std::string();
        // A table's cell typed over is refused and given back by the table's exit itself on this road
        // (see dialogs/ValidatedInput.h), the cell then holding what it held before the typing.
        auto* typedGrid = dynamic_cast<StringGrid*>(focused_);
        if (typedGrid && !typedGrid->SelectedCellTyped()) typedGrid = nullptr;
        closeBoxPressing_ = true;
        refusedExit_ = nullptr;
        try {
            CloseBoxButton->Click();
            // The field's exit refused what was typed (its message was the word): the close box still
            // leaves, and the button is pressed once more, to ask about the edits that are left. The field
            // shows again the value it held before the typing, never a limit the exit put in its place:
            // a range check on this road gives the field back itself (its exit then takes nothing); an
            // exit that put another value in is given the earlier one back as typed, so that it takes
            // that value again in place of its own.
            if (showing_ && typed && refusedExit_ == typed && CloseBoxButton->CanUserAct()) {
                if (typed->ProgramText() != held)
                    typed->Replace(held);
                else if (typed->Text() != held)
                    typed->SetText(held);
                CloseBoxButton->Click();
            } else if (showing_ && typedGrid && refusedExit_ == typedGrid && CloseBoxButton->CanUserAct()) {
                CloseBoxButton->Click();
            }
        } catch (...) {
            closeBoxPressing_ = false;
            throw;
        }
        closeBoxPressing_ = false;
        return !showing_;
    }
    closingByUser_ = true;
    bool acted = Act([this] {
        if (modal_) {
            ModalResult = mrCancel;
            CloseModalIfRequested();
        } else {
            Close();
        }
        return true;
    });
    closingByUser_ = false;
    return acted && !showing_;
}

void Form::PressDefaultButton() {
    if (auto* focusedButton = dynamic_cast<Button*>(focused_)) {
        focusedButton->Press();
        return;
    }
    if (Button* b = FindButton(*this, [](const Button& b) { return b.Default; })) b->Press();
}

void Form::PressCancelButton() {
    if (Button* b = FindButton(*this, [](const Button& b) { return b.Cancel; })) b->Press();
}

static Control* FindIn(const Control& parent, const std::string& name) {
    for (Control* c : parent.Controls()) {
        if (c->Name == name) return c;
        if (Control* inner = FindIn(*c, name)) return inner;
    }
    return nullptr;
}

Control* Form::FindControl(const std::string& name) const {
    return FindIn(*this, name);
}

} // namespace ui
