#pragma once
// The application object, the driver that stands for the screen and the user, and message boxes.
#include "ui/Canvas.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Form;
class Control;

// Modal results (what ShowModal and MessageDlg return).
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrAbort = 3;
constexpr int mrRetry = 4;
constexpr int mrIgnore = 5;
constexpr int mrYes = 6;
constexpr int mrNo = 7;
constexpr int mrAll = 8;
constexpr int mrNoToAll = 9;
constexpr int mrYesToAll = 10;

// Virtual key codes that the windows test.
constexpr int VK_BACK = 8;
constexpr int VK_TAB = 9;
constexpr int VK_RETURN = 13;
constexpr int VK_ESCAPE = 27;
constexpr int VK_SPACE = 32;
constexpr int VK_LEFT = 37;
constexpr int VK_UP = 38;
constexpr int VK_RIGHT = 39;
constexpr int VK_DOWN = 40;
constexpr int VK_DELETE = 46;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
// Message box buttons, combined as flags.
enum TMsgDlgBtn : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
    mbHelp = 1u << 10,
};
constexpr unsigned mbYesNo = mbYes | mbNo;
constexpr unsigned mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr unsigned mbOKCancel = mbOK | mbCancel;
constexpr unsigned mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

enum TCursor { crDefault, crHourGlass };

struct MessageBoxRequest {
    std::string Text; // may hold several lines ("\n" or "\r")
    TMsgDlgType Type = mtCustom;
    unsigned Buttons = mbOK;
    bool Plain = false; // ShowMessage rather than MessageDlg
    // The box's title; Application::MessageBox fills an empty one from the kind (see MessageTitle).
    std::string Title;
};

// Stands for the screen and the person in front of it. The tests' scripted user and the Qt front end
// implement it.
class Driver {
public:
    virtual ~Driver() = default;
    // Lets the user work in `form`, which the toolkit has just shown modally, and returns once the
    // form is no longer showing (its ModalResult was set by a button or code, or it was closed).
    virtual void RunModal(Form& form) = 0;
    // Shows a message box and returns the modal result of the button chosen (mrOk for a plain one).
    virtual int ShowMessageBox(const MessageBoxRequest& box) = 0;
    // Text metrics. The defaults are fixed so that headless layouts are reproducible: a character is
    // (3 x size + 2) / 4 pixels wide, a line (8 x size + 2) / 5 pixels high (13 for size 8).
    virtual int TextWidth(const TFont& font, std::string_view text);
    virtual int TextHeight(const TFont& font);
    virtual void ProcessMessages() {}
    virtual void FormShown(Form&) {}
    virtual void FormHidden(Form&) {}
    virtual void CursorChanged(TCursor) {}
};

// The text of a message box in lines no wider than `width`, as `measure` gives the width of a piece of
// text: lines break only at a blank, and never within a quoted value ("9x" or « 9x »), which moves whole
// to the next line, nor before a "?", "!", ":" or ";" that French sets after a blank, nor between "line"
// or "ligne" and the number that follows it, nor between a word ending in "=" and the value after it. The
// text's own line ends stay, and a word or quoted value wider than `width` stands whole on a line of its own.
// Lines join with "\n".
std::string WrapMessageText(std::string_view text, int width,
                            const std::function<int(std::string_view)>& measure);

class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    std::string Title = "Selvanor";
    // Full path of the executable; the program derives its folders from it. Tests set it inside a
    // temporary program folder.
    std::string ExeName;
    // The window whose closing ends the program.
    Form* MainForm = nullptr;

    Driver& CurrentDriver() { return *driver_; }
    // Installs a driver (nullptr: the built-in one, which refuses modal forms and messages) and
    // returns the one it replaces.
    Driver* SetDriver(Driver* driver);
    // Counts the drivers installed so far: what was measured through an earlier one is measured again.
    unsigned long long DriverChanges() const { return driverChanges_; }

    // Gives the front end a chance to repaint during a long handler.
    void ProcessMessages() { driver_->ProcessMessages(); }
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }

    // Every form created and not yet destroyed, in creation order.
    const std::vector<Form*>& Forms() const { return forms_; }
    // The showing form the user works in: the last one shown that is still showing.
    Form* ActiveForm() const;
    // The innermost modal form, nullptr when none is showing.
    Form* TopModal() const;
    // How many message boxes and modal forms have been opened so far.
    int DialogCount() const { return dialogCount_; }

    int MessageBox(const MessageBoxRequest& box);
    // True while `form` is activated again because a message box shown over it was closed, as against a
    // window it opened: a form that refreshes itself on activation may keep what the user was working in.
    bool ActivatedByMessageBox(const Form& form) const { return activatedByMessageBox_ == &form; }
    // Runs `action` as the window system runs the handling of one user input: an exception that
    // escapes it is shown as an error message box and goes no further. False when one escaped.
    bool Guard(const std::function<void()>& action);
    // Whether a user input is being handled (a click, a key, ... through Control's user actions).
    bool HandlingInput() const { return inputDepth_ > 0; }
    // A control whose size was put off until the input in hand has been handled (see
    // Label::MeasureLater); it is brought up to date at the latest by SettleSizes.
    void PutOffSize(Control& control) { unsettled_.push_back(&control); }
    void ForgetPutOffSize(const Control& control);
    // Brings every size put off up to date: when an input has been handled and before a dialog opens.
    void SettleSizes();
    // The text the error message box shows for an exception.
    static std::string ExceptionText(const std::exception& e);
    // Set by the windows so that errors read in the user's language; an empty answer falls back to the
    // toolkit's own text.
    static inline std::function<std::string(const std::exception&)> ErrorText;
    // Set by the windows so that message box titles read in the user's language; an empty answer falls
    // back to the toolkit's own title (the program's title for a plain box, else the kind in English).
    static inline std::function<std::string(const MessageBoxRequest&)> MessageTitle;
    // Set by the windows so that the buttons of a message box read in the user's language: the caption of
    // the button of one flag (mbYes, mbNo, ...); an empty answer keeps the front end's own caption.
    static inline std::function<std::string(unsigned button)> ButtonCaption;
    // The title a box without one is shown with.
    std::string TitleOf(const MessageBoxRequest& box) const;
    // Hides every showing form without running events (tests end this way).
    void HideAll();

private:
    friend class Form;
    friend class Control;
    Driver* driver_;
    unsigned long long driverChanges_ = 0;
    TCursor cursor_ = crDefault;
    bool terminated_ = false;
    int dialogCount_ = 0;
    const Form* activatedByMessageBox_ = nullptr;
    std::vector<Form*> forms_;
    std::vector<Form*> showing_; // in the order shown; the last is active
    int inputDepth_ = 0;
    std::vector<Control*> unsettled_;

    void Register(Form* form);
    void Unregister(Form* form);
    void Shown(Form* form);
    void Hidden(Form* form);
    // Runs OnActivate of the active form again when `before` was active before a dialog.
    void Reactivate(Form* before);
};

Application& App();

// The number of characters of UTF-8 text (what widths and maximum lengths count).
int CodePoints(std::string_view text);

// The hourglass for as long as it lives (a long computation in a handler).
class BusyCursor {
public:
    BusyCursor() : previous_(App().Cursor()) { App().SetCursor(crHourGlass); }
    ~BusyCursor() { App().SetCursor(previous_); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    TCursor previous_;
};

// Plain message box with an OK button.
void ShowMessage(const std::string& text);
// Message box of a kind with the given buttons; returns the modal result of the button chosen.
int MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons);

} // namespace ui
