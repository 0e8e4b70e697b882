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

namespace {

constexpr std::string_view OpeningGuillemet = "\u00AB", ClosingGuillemet = "\u00BB";

// Where the quoted value that opens at `at` ends (one past its closing mark); `at` itself when no value
// opens there, or when it is never closed (a lone mark is an ordinary character).
size_t EndOfQuote(std::string_view line, size_t at) {
    std::string_view close;
    size_t inside = at;
    if (line[at] == '"') {
        close = "\"";
        inside = at + 1;
    } else if (line.substr(at).starts_with(OpeningGuillemet)) {
        close = ClosingGuillemet;
        inside = at + OpeningGuillemet.size();
    } else {
        return at;
    }
    const size_t end = line.find(close, inside);
    return end == std::string_view::npos ? at : end + close.size();
}

// Whether `word` (blanks before it allowed) names a line, row or column ("line", "ligne", "row",
// "column", "colonne"), which a number after it completes: a reader looking for the line at fault must find
// "line 30" on one line, not its number alone on the next.
bool NamesALine(std::string_view word) {
    word.remove_prefix(std::min(word.find_first_not_of(' '), word.size()));
    std::string lower(word);
    for (char& ch : lower)
        ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    return lower == "line" || lower == "ligne" || lower == "row" || lower == "column" || lower == "colonne";
}

// One line of the text (no line end in it), wrapped; blanks at its end and at a break are dropped.
void WrapLine(std::string_view line, int width, const std::function<int(std::string_view)>& measure,
              std::string& out) {
    // The words of the line: runs of text between blanks, a quoted value with its blanks being part of
    // the word it stands in. Blanks that lead the line belong to its first word, and a mark that French
    // sets after a blank ("?", "!", ":", ";") to the word before it.
    struct Word {
        size_t Start, End;
    };
    std::vector<Word> words;
    size_t i = line.find_first_not_of(' ');
    while (i != std::string_view::npos && i < line.size()) {
        const size_t start = words.empty() ? 0 : i;
        while (i < line.size() && line[i] != ' ') {
            const size_t quoteEnd = EndOfQuote(line, i);
            i = quoteEnd > i ? quoteEnd : i + 1;
        }
        const std::string_view word = line.substr(start, i - start);
        const bool mark = word.find_first_not_of("?!:;") == std::string_view::npos;
        const bool lineNumber =
            !words.empty() && word[0] >= '0' && word[0] <= '9' &&
            NamesALine(line.substr(words.back().Start, words.back().End - words.back().Start));
        // A value goes with the "=" before it: "(=" at a line's end leaves the limit it names on the next.
        const bool afterSign = !words.empty() && line[words.back().End - 1] == '=';
        if ((mark || lineNumber || afterSign) && !words.empty())
            words.back().End = i;
        else
            words.push_back({start, i});
        i = line.find_first_not_of(' ', i);
    }
    if (words.empty()) return;
    size_t lineStart = 0;
    for (size_t w = 1; w < words.size(); ++w)
        if (measure(line.substr(lineStart, words[w].End - lineStart)) > width) {
            out.append(line.substr(lineStart, words[w - 1].End - lineStart)).push_back('\n');
            lineStart = words[w].Start;
        }
    out.append(line.substr(lineStart, words.back().End - lineStart));
}

} // namespace

std::string WrapMessageText(std::string_view text, int width,
                            const std::function<int(std::string_view)>& measure) {
    std::string out;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find_first_of("\r\n", start);
        WrapLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                 width, measure, out);
        if (end == std::string_view::npos) break;
        out.push_back('\n');
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return out;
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
    ++driverChanges_;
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

void Application::ForgetPutOffSize(const Control& control) {
    std::erase(unsettled_, &control);
}

void Application::SettleSizes() {
    // Settling may not put anything off again (no input begins), but a control may go while others settle.
    while (!unsettled_.empty()) {
        Control* control = unsettled_.back();
        unsettled_.pop_back();
        control->Settle();
    }
}

int Application::MessageBox(const MessageBoxRequest& box) {
    SettleSizes();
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
