#include "ui/Application.h"

#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "ui/Forms.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

int CodePoints(std::string_view text) {
    return static_cast<int>(rt::CharacterCount(text));
}

namespace {

// Without a driver there is nobody to answer: a window that asks anything is a fault of the caller.
class NoUser : public Driver {
public:
    void RunModal(Form& form) override {
        throw std::logic_error("no user to work in the modal window \"" + form.Name + "\"");
    }
    int ShowMessageBox(const MessageBoxRequest& box) override {
        throw std::logic_error("no user to read the message \"" + box.Text + "\"");
    }
};

NoUser noUser;

} // namespace

int Driver::TextWidth(const TFont& font, std::string_view text) {
    int widest = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        widest = std::max(widest, CodePoints(text.substr(start, end - start)) * ((3 * font.Size + 2) / 4));
        start = end + 1;
    }
    return widest;
}

int Driver::TextHeight(const TFont& font) {
    return (8 * font.Size + 2) / 5;
}

Application::Application() : driver_(&noUser) {
    try {
        ExeName = rt::ExecutablePath();
    } catch (const std::exception&) {
        ExeName.clear();
    }
}

Application& App() {
    static Application app;
    return app;
}

Driver* Application::SetDriver(Driver* driver) {
    Driver* previous = driver_ == &noUser ? nullptr : driver_;
    driver_ = driver ? driver : &noUser;
    return previous;
}

void Application::SetCursor(TCursor cursor) {
    if (cursor_ == cursor) return;
    cursor_ = cursor;
    driver_->CursorChanged(cursor);
}

Form* Application::ActiveForm() const {
    return showing_.empty() ? nullptr : showing_.back();
}

Form* Application::TopModal() const {
    for (auto it = showing_.rbegin(); it != showing_.rend(); ++it)
        if ((*it)->Modal()) return *it;
    return nullptr;
}

void Application::Register(Form* form) {
    forms_.push_back(form);
}

void Application::Unregister(Form* form) {
    std::erase(forms_, form);
    std::erase(showing_, form);
    if (MainForm == form) MainForm = nullptr;
}

void Application::Shown(Form* form) {
    std::erase(showing_, form);
    showing_.push_back(form);
    driver_->FormShown(*form);
}

void Application::Hidden(Form* form) {
    Form* before = ActiveForm();
    std::erase(showing_, form);
    driver_->FormHidden(*form);
    if (before == form && ActiveForm()) ActiveForm()->RunActivate();
}

void Application::Reactivate(Form* before) {
    if (before && before->Showing() && ActiveForm() == before) before->RunActivate();
}

std::string Application::TitleOf(const MessageBoxRequest& box) const {
    if (!box.Title.empty()) return box.Title;
    if (MessageTitle) {
        std::string own = MessageTitle(box);
        if (!own.empty()) return own;
    }
    if (box.Plain) return Title;
    switch (box.Type) {
    case mtWarning:
        return "Warning";
    case mtError:
        return "Error";
    case mtInformation:
        return "Information";
    case mtConfirmation:
        return "Confirm";
    case mtCustom:
        break;
    }
    return Title;
}

int Application::MessageBox(const MessageBoxRequest& box) {
    ++dialogCount_;
    Form* before = ActiveForm();
    MessageBoxRequest titled = box;
    titled.Title = TitleOf(box);
    int result = driver_->ShowMessageBox(titled);
    const Form* outer = activatedByMessageBox_;
    activatedByMessageBox_ = before;
    try {
        Reactivate(before);
    } catch (...) {
        activatedByMessageBox_ = outer;
        throw;
    }
    activatedByMessageBox_ = outer;
    return result;
}

std::string Application::ExceptionText(const std::exception& e) {
    if (ErrorText) {
        std::string own = ErrorText(e);
        if (!own.empty()) return own;
    }
    std::string text = e.what();
    if (auto* io = dynamic_cast<const rt::InOutError*>(&e)) {
        if (!io->FileName().empty() && text.find(io->FileName()) == std::string::npos) {
            text += "\nFile: " + io->FileName();
            if (io->Line() > 0) text += ", line " + std::to_string(io->Line());
        }
    }
    if (text.empty()) text = "Unknown error";
    return text;
}

bool Application::Guard(const std::function<void()>& action) {
    std::string text;
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        text = ExceptionText(e);
    } catch (...) {
        text = "Unknown error";
    }
    MessageBox({text, mtError, mbOK, false, {}});
    return false;
}

void Application::HideAll() {
    for (Form* form : std::vector<Form*>(showing_)) {
        form->showing_ = false;
        form->modal_ = false;
    }
    showing_.clear();
}

void ShowMessage(const std::string& text) {
    App().MessageBox({text, mtCustom, mbOK, true, {}});
}

int MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons) {
    return App().MessageBox({text, type, buttons, false, {}});
}

} // namespace ui
