#pragma once
// Forms: windows shown modelessly (Show) or modally (ShowModal), with the activation and close events
// the windows rely on.
//
// Events of a showing, in order: OnShow, the first focus (ActiveControl, or the first control in
// creation order that takes the focus; its OnEnter), OnActivate. OnShow runs once per showing. OnActivate
// runs again whenever the form becomes the active form once more: after a modal form or a message box
// opened from it closes, and after another form shown over it is hidden. (It is not run again for a
// dialog opened by its own OnActivate, which would never end.)
//
// Closing: OnCloseQuery (may refuse), then OnClose with caHide (caNone refuses). For a modal form these
// run when the input being handled is over and the form's ModalResult is set; Close() on a modal form
// only sets ModalResult to mrCancel. A non-modal form closes within Close(). ClosingByUser() tells,
// inside these handlers, a close by the close box (CloseByUser) from one by code.
//
// A form is shown and hidden with Show, ShowModal, Hide and Close; its Visible field is not used.
#include "ui/Controls.h"

#include <string>

namespace ui {

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition { poDesigned, poDefault, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

class Form : public Control {
public:
    explicit Form(std::string name);
    ~Form() override;
    ControlType Type() const override { return ControlType::Form; }

    TFormBorderStyle BorderStyle = bsSizeable;
    TPosition Position = poDesigned;
    TWindowState WindowState = wsNormal;
    // Keys pressed in any control reach the form's OnKeyDown / OnKeyPress first (sender: the form).
    bool KeyPreview = false;
    // Set by a button's ModalResult or by code; a modal form closes when it is set after an input.
    int ModalResult = mrNone;

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    std::function<void(Control& sender, TCloseAction& action)> OnClose;
    std::function<void(Control& sender, bool& canClose)> OnCloseQuery;

    bool Showing() const { return showing_; }
    bool Modal() const { return modal_; }
    bool ClosingByUser() const { return closingByUser_; }
    Control* ActiveControl() const { return focused_; }
    // From code, as SetFocus; nullptr removes the focus.
    void SetActiveControl(Control* control);

    void Show();
    void Hide();
    // Shows the form modally through the application's driver and returns its ModalResult. Nests.
    int ShowModal();
    // For editors of a file: when OnShow or the first OnActivate of ShowModal raised an exception (shown
    // as an error, a file that could not be read), the form closes at once, without OnCloseQuery, and
    // ShowModal returns mrCancel unless its ModalResult was set. Open but half-filled, such an editor
    // would look empty and could be saved over the file.
    bool CloseWhenOpeningFails = false;
    void Close();
    // User: the close box of the window. With a CloseBoxButton that the user could press, the close box
    // presses it instead, as a click would (ClosingByUser() stays false then): an editor whose exit button
    // asks about unsaved edits asks the same on its close box, its answers do what they do on the button,
    // and Cancel keeps the window open. A field being typed whose exit refuses the typing (a value out of
    // its range; the refusal's message is said) does not hold the window: the field is given back to the
    // value it held before the typing and the button is pressed again, so one press of the close box
    // leaves, and what is saved on the way is what the window held, never a value nobody typed. A table's
    // cell typed over is held no more: its table's exit refuses and gives it back, and the button is
    // pressed again. Without
    // one, or when the button is hidden or disabled, the close box closes the form (a modal one with
    // mrCancel). CloseBoxPressing() tells that button's handler, and the exit of the field left on the way,
    // that they run for the close box: a window whose close box asks about more than its button, a range
    // check that refuses a typed value instead of putting its limit in (see dialogs/ValidatedInput.h).
    bool CloseByUser();
    Button* CloseBoxButton = nullptr;
    bool CloseBoxPressing() const { return closeBoxPressing_; }

    // The control of that name among all the form's controls, nullptr when none.
    Control* FindControl(const std::string& name) const;
    int ClientWidth() const { return Width; }
    int ClientHeight() const { return Height; }

private:
    friend class Control;
    friend class Application;
    bool showing_ = false;
    bool modal_ = false;
    bool closingByUser_ = false;
    bool closeBoxPressing_ = false;
    bool activating_ = false;
    Control* focused_ = nullptr;
    Control* exiting_ = nullptr;
    Control* refusedExit_ = nullptr; // the last control whose exit refused to let the focus go
    int focusRequests_ = 0;

    // Moves the focus as a person does; false when the exit of the focused control refused it.
    bool MoveFocus(Control* target);
    // The window is being left without its edits (a button that cancels, a close box that does): the
    // field being typed shows again what the program last put in it.
    void GiveBackFieldBeingTyped();
    void FocusFirst();
    void BecomeShowing();
    void StopShowing();
    bool RunActivate();        // false when an exception escaped OnActivate
    bool CloseQueryAndClose(); // true when the form may close
    void CloseModalIfRequested();
    void PressDefaultButton();
    void PressCancelButton();
    void ControlDestroyed(Control* control);
};

} // namespace ui
