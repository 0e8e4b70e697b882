#include "dialogs/ValidatedInput.h"

#include "core/Global.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>

int FieldWidth = 0, FieldDecimals = 0;
double MinimumReal = 0.0, MaximumReal = 0.0;
int MinimumInt = 0, MaximumInt = 0;
bool DialogAccepted = false;
bool PathDialogData = false, PathDialogObs = false;

namespace {

constexpr size_t MaxFileNameLength = 255;

bool IsReservedDeviceName(const std::string& name) {
    // The device names are reserved whatever extension follows them.
    const std::string base = rt::UpperCase(name.substr(0, name.find('.')));
    static const std::array<const char*, 4> plain = {"CON", "PRN", "AUX", "NUL"};
    for (const char* d : plain)
        if (base == d) return true;
    if (base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '0' &&
        base[3] <= '9')
        return true;
    return false;
}

bool HoldsIllegalCharacter(const std::string& text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) return true;
        if (std::string_view("<>:\"/\\|?*").find(static_cast<char>(c)) != std::string_view::npos) return true;
    }
    return false;
}

// Line break between the "ERROR:" line and the message.
constexpr const char* LineBreak = "\n";

void ShowError(const std::string& text) {
    ui::ShowMessage(std::string(LangText(SErrorEN, SErrorFR)) + LineBreak + text);
}

enum class Violation { None, TooSmall, TooLarge };

template <typename T> Violation Compare(T value, T minimum, T maximum) {
    if (value > maximum) return Violation::TooLarge;
    if (value < minimum) return Violation::TooSmall;
    return Violation::None;
}

std::string SmallerText(const std::string& limit) {
    return std::string(
               LangText("value is smaller than Minimum (=", "la valeur est plus petite que le minimum (=")) +
           limit + ")";
}

std::string LargerText(const std::string& limit) {
    return std::string(
               LangText("value is larger than Maximum (=", "la valeur est plus grande que le maximum (=")) +
           limit + ")";
}

// The field and Value back to what the program last showed in the field (Value stays when that text is no
// number), the field focused.
template <typename T> void GiveBackShown(T& value, ui::Edit& edit) {
    const std::string shown = edit.ProgramText();
    if (const std::optional<double> held = rt::ParseReal(rt::WithoutBlanks(shown));
        held && std::isfinite(*held)) {
        if constexpr (std::is_integral_v<T>)
            value = static_cast<T>(std::clamp<long long>(rt::Round(*held), std::numeric_limits<T>::min(),
                                                         std::numeric_limits<T>::max()));
        else
            value = *held;
    }
    edit.SetText(shown);
    edit.SetFocus();
}

// The field is left by its window's close box, which leaves the window whatever the field holds.
bool LeftByTheCloseBox(const ui::Control& field) {
    const ui::Form* form = field.OwnerForm();
    return form && form->CloseBoxPressing();
}

// Replaces an out-of-range value by the violated limit and reports it; `formatLimit` writes a limit for
// the message, `formatValue` the value for the field. On the close box's road the limit, which nobody
// typed and the window would then save, is not put in: the value is refused with the same message and
// the field and Value are given back to what the field held. False when the value was refused.
template <typename T, typename LimitText, typename ValueText>
bool CheckRange(T& value, T minimum, T maximum, ui::Edit& edit, LimitText formatLimit,
                ValueText formatValue) {
    const Violation violation = Compare(value, minimum, maximum);
    if (violation == Violation::None) {
        edit.SetText(formatValue(value));
        return true;
    }
    std::string message;
    if (violation == Violation::TooSmall) {
        message = SmallerText(formatLimit(minimum));
        value = minimum;
    } else {
        message = LargerText(formatLimit(maximum));
        value = maximum;
    }
    ShowError(NamedMessage(FieldCaption(edit), message));
    if (LeftByTheCloseBox(edit)) {
        GiveBackShown(value, edit);
        return false;
    }
    edit.SetText(formatValue(value));
    edit.SetFocus();
    return true;
}

// What the text of a field as it is left holds: a number the field's type can take, a number too long for
// it (positive or negative), a number written with a decimal comma or a thousands separator, or no number
// at all.
enum class Typed { Number, TooLarge, TooSmall, Comma, NotANumber };

Typed ReadTyped(const std::string& text, double limit) {
    const std::string digits = rt::WithoutBlanks(text);
    // Before the range: "1,5" is no number too long for its field, it is a number the files would refuse.
    if (rt::RunsIntoComma(digits)) return Typed::Comma;
    if (rt::NumberBeyond(digits, limit))
        return rt::Trim(digits).starts_with('-') ? Typed::TooSmall : Typed::TooLarge;
    const std::optional<double> value = rt::ParseReal(digits);
    if (!value || !std::isfinite(*value)) return Typed::NotANumber;
    return Typed::Number;
}

// Refuses text that is not a number the field can take: its message, then the field and Value back to
// what the program last showed. False when the text was refused.
template <typename T, typename LimitText>
bool TakeTyped(T& value, T minimum, T maximum, double typeLimit, ui::Edit& edit, LimitText formatLimit) {
    const Typed typed = ReadTyped(edit.Text(), typeLimit);
    if (typed == Typed::Number) return true;
    if (typed == Typed::NotANumber || typed == Typed::Comma)
        ShowNotANumber(FieldCaption(edit), rt::WithoutBlanks(edit.Text()));
    else
        ShowError(NamedMessage(FieldCaption(edit), typed == Typed::TooLarge
                                                       ? LargerText(formatLimit(maximum))
                                                       : SmallerText(formatLimit(minimum))));
    GiveBackShown(value, edit);
    return false;
}

const ui::Control* NamedByOf(const ui::Control& field) {
    const auto* edit = dynamic_cast<const ui::CustomEdit*>(&field);
    return edit ? edit->NamedBy : nullptr;
}

bool IsInput(const ui::Control& c) {
    switch (c.Type()) {
    case ui::ControlType::Edit:
    case ui::ControlType::MaskEdit:
    case ui::ControlType::Memo:
    case ui::ControlType::ComboBox:
    case ui::ControlType::SpinButton:
        return true;
    default:
        return false;
    }
}

// Whether a control lies on the line through the middle of Field.
bool OnLineOf(const ui::Control& c, const ui::Control& field) {
    const int middle = field.Top + field.Height / 2;
    return c.Visible && c.Top <= middle && c.Top + std::max(c.Height, 1) >= middle;
}

// The label before Field on its line: the nearest, unless a field stands between them or the label
// follows another field (then it is that field's unit), or it holds a number (a row's number).
const ui::Control* LabelBefore(const ui::Control& Field) {
    const ui::Control* parent = Field.Parent();
    if (!parent) return nullptr;
    const ui::Control* best = nullptr;
    for (const ui::Control* c : parent->Controls()) {
        if (c->Type() != ui::ControlType::Label || c->Caption().empty() || !OnLineOf(*c, Field)) continue;
        if (rt::ParseReal(rt::Trim(c->Caption()))) continue;
        if (c->Left + c->Width > Field.Left + 2) continue;
        if (!best || c->Left + c->Width > best->Left + best->Width) best = c;
    }
    if (!best) return nullptr;
    for (const ui::Control* c : parent->Controls()) {
        if (c == &Field || !IsInput(*c) || !OnLineOf(*c, Field)) continue;
        const int right = c->Left + c->Width;
        if (c->Left >= best->Left + best->Width && right <= Field.Left) return nullptr;
        if (right <= best->Left && best->Left - right <= 12) return nullptr;
    }
    return best;
}

// A new file name loses tabs as well as spaces.
std::string WithoutSpacesAndTabs(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t'; });
    return text;
}

// A field left showing the text the program put in it holds the value the window keeps, which may carry
// more decimals than the text: read back from the text, it would be rounded to what the field shows. (A
// value the program showed beyond limits that moved since is still brought to them, except on the close
// box's road, which brings no value nobody typed to a limit.)
bool LeftAsShown(const ui::Edit& edit) {
    return edit.Text() == edit.ProgramText();
}

} // namespace

bool CheckRealRange(double& Value, int Width, int Decimals, double Minimum, double Maximum, ui::Edit& Edit) {
    const auto limitText = [&](double limit) { return rt::FormatReal(limit, Width + 2, Decimals + 2); };
    const auto valueText = [&](double value) { return rt::FormatReal(value, Width, Decimals); };
    // A limit with more decimals than the field shows is shown rounded past itself: that text, typed or
    // left as the field wrote it, is the limit, or the field would refuse its own text for ever.
    const auto showsLimit = [&](double value) {
        for (const double limit : {Minimum, Maximum})
            if (rt::ParseReal(rt::Trim(valueText(limit))) == value) return true;
        return false;
    };
    if (LeftAsShown(Edit) && (LeftByTheCloseBox(Edit) || !TypedNumber(Edit.Text()) || showsLimit(Value) ||
                              Compare(Value, Minimum, Maximum) == Violation::None))
        return false;
    if (!TakeTyped(Value, Minimum, Maximum, rt::MaxReal, Edit, limitText)) return false;
    for (const double limit : {Minimum, Maximum})
        if (rt::ParseReal(rt::Trim(valueText(limit))) == Value) Value = limit;
    if (!CheckRange(Value, Minimum, Maximum, Edit, limitText, valueText)) return false;
    // What the window keeps and its file gets is the number the field shows, not the decimals typed
    // beyond it; a limit that the rounding would pass stays as it is.
    const std::optional<double> shown = rt::ParseReal(rt::Trim(valueText(Value)));
    if (shown && *shown >= Minimum && *shown <= Maximum) Value = *shown;
    return true;
}

void SayStepBeyondLimit(const ui::Control& Field, bool TooLarge, double Limit, int Width, int Decimals) {
    const std::string limit = rt::FormatReal(Limit, Width + 2, Decimals + 2);
    ShowError(NamedMessage(FieldCaption(Field), TooLarge ? LargerText(limit) : SmallerText(limit)));
}

bool CheckIntegerRange(int& Value, int Minimum, int Maximum, ui::Edit& Edit, int Width) {
    if (LeftAsShown(Edit) && (LeftByTheCloseBox(Edit) || !TypedNumber(Edit.Text()) ||
                              Compare(Value, Minimum, Maximum) == Violation::None))
        return false;
    const auto limitText = [&](int limit) { return rt::FormatInt(limit, Width + 2); };
    if (!TakeTyped(Value, Minimum, Maximum, std::numeric_limits<int>::max(), Edit, limitText)) return false;
    return CheckRange(Value, Minimum, Maximum, Edit, limitText,
                      [&](int value) { return rt::FormatInt(value, Width); });
}

bool CheckByteRange(int& Value, int Minimum, int Maximum, ui::Edit& Edit, int Width) {
    return CheckIntegerRange(Value, Minimum, Maximum, Edit, Width);
}

std::optional<double> TypedNumber(const std::string& Text, double Limit) {
    if (ReadTyped(Text, Limit) != Typed::Number) return std::nullopt;
    return rt::ParseReal(rt::WithoutBlanks(Text));
}

bool FieldHoldsNumber(ui::Edit& Edit) {
    const Typed typed = ReadTyped(Edit.Text(), rt::MaxReal);
    if (typed != Typed::NotANumber && typed != Typed::Comma) return true;
    ShowNotANumber(FieldCaption(Edit), rt::WithoutBlanks(Edit.Text()));
    Edit.SetText(Edit.ProgramText());
    Edit.SetFocus();
    return false;
}

bool FieldHoldsWholeNumber(ui::Edit& Edit, int Minimum, int Maximum, int Width) {
    int value = 0;
    return TakeTyped(value, Minimum, Maximum, std::numeric_limits<int>::max(), Edit,
                     [Width](int limit) { return rt::FormatInt(limit, Width + 2); });
}

bool CellBeyondLimitsGivenBack(ui::StringGrid& Grid, int Col, int Row, const std::function<void()>& Report) {
    // A window whose close box presses no button checks the cell on its own close (ClosingByUser).
    const ui::Form* form = Grid.OwnerForm();
    if (!form || !(form->CloseBoxPressing() || form->ClosingByUser())) return false;
    const std::string before = Grid.TextBeforeTyping(Col, Row);
    if (before != Grid.Cells(Col, Row)) {
        Report();
        Grid.Cells(Col, Row) = before;
    }
    return true;
}

bool CellHoldsNumber(ui::StringGrid& Grid, int Col, int Row,
                     const std::function<void(bool TooLarge)>& ReportRange, const std::string& Name) {
    const std::string& text = Grid.Cells(Col, Row);
    if (rt::Trim(text).empty()) return true;
    const Typed typed = ReadTyped(text, rt::MaxReal);
    if (typed == Typed::Number) return true;
    if (typed == Typed::NotANumber || typed == Typed::Comma) {
        ShowNotANumber(Name.empty() ? ColumnHeading(Grid, Col) : Name, rt::WithoutBlanks(text));
    } else {
        ReportRange(typed == Typed::TooLarge);
    }
    Grid.Cells(Col, Row) = Grid.TextBeforeTyping(Col, Row);
    return false;
}

std::string FieldCaption(const ui::Control& Field) {
    const ui::Control* best = NamedByOf(Field);
    if (!best) best = LabelBefore(Field);
    if (!best) return {};
    std::string name = rt::Trim(best->Caption());
    std::replace(name.begin(), name.end(), '\n', ' ');
    while (!name.empty() && (name.back() == ':' || name.back() == ' '))
        name.pop_back();
    return name;
}

std::string ColumnHeading(const ui::StringGrid& Grid, int Col) {
    if (Grid.FixedRows <= 0) return {};
    std::string heading = rt::Trim(Grid.Cells(Col, 0));
    std::replace(heading.begin(), heading.end(), '\n', ' ');
    return heading;
}

bool CellHoldsWholeAmount(ui::StringGrid& Grid, int Col, int Row) {
    const std::string text = rt::Trim(Grid.Cells(Col, Row));
    double value = 0.0;
    // The readers' rule of a whole value: a fraction is no whole number whether written with a point or a
    // decimal comma ("30,5"), said at once rather than after a word on the comma.
    const bool fraction =
        rt::WholeWithDecimalComma(text) || (rt::TryStrToFloat(text, value) && value != rt::Round(value));
    if (text.empty() || !fraction) return true;
    ShowError(NamedMessage(ColumnHeading(Grid, Col),
                           "\"" + rt::WithoutBlanks(text) + "\"" +
                               LangText(" is not a whole number", " n'est pas un nombre entier")));
    Grid.Cells(Col, Row) = Grid.TextBeforeTyping(Col, Row);
    return false;
}

std::string NamedMessage(const std::string& Field, const std::string& Text) {
    return Field.empty() ? Text : Field + LangText(": ", " : ") + Text;
}

void ShowNotANumber(const std::string& Field, const std::string& Text) {
    ShowError(NamedMessage(Field, NotANumberText(Text)));
}

std::string NotANumberText(const std::string& Text) {
    // A decimal comma gets the hint the files give for it.
    if (rt::RunsIntoComma(Text))
        return "\"" + Text + "\"" +
               LangText(
                   " is written with a comma: write a decimal point, and no thousands separator",
                   " est écrit avec une virgule: écrivez un point décimal, et aucun séparateur de milliers");
    // A date typed where a day's number belongs is told what to write, as the files' readers tell it.
    if (rt::IsWrittenDate(Text))
        return "\"" + Text + "\"" +
               LangText(" is a date where a number belongs: write a number (a day as its day number)",
                        " est une date là où doit figurer un nombre : écrivez un nombre (un jour par son "
                        "numéro)");
    return "\"" + Text + "\"" + LangText(" is not a number", " n'est pas un nombre");
}

bool ValidNewFileName(const std::string& Folder, std::string& Name, const std::string& Extension,
                      bool AllowExisting) {
    const std::string problem = NewFileNameProblem(Folder, Name, Extension, AllowExisting);
    if (problem.empty()) return true;
    ShowError(problem);
    return false;
}

void ShowGDDRangeError() {
    ui::ShowMessage(std::string(LangText(SErrorEN, SErrorFR)) + "\r" + LangText(SGDDRangeEN, SGDDRangeFR));
}

void ShowStagesBeyondFieldsError(int Day, int Most) {
    const std::runtime_error refusal("the stages would reach day " + std::to_string(Day) + ", beyond the " +
                                     std::to_string(Most) +
                                     " days their fields take: type a larger CGC, or shorter stages");
    ShowError(ui::Application::ExceptionText(refusal));
}

void SayFullCanopyAfterSenescence(const std::string& Field, bool DegreeDays, int Senescence,
                                  const std::string& Smallest, const std::string& Held) {
    const std::string when =
        DegreeDays ? "(" + std::to_string(Senescence) + " GDD)" : "(day " + std::to_string(Senescence) + ")";
    const std::string smallest =
        DegreeDays ? "the smallest CGC per degree-day that reaches it by then is " + Smallest + " %/GDD"
                   : "the smallest CGC that reaches it by then is " + Smallest + " %/day";
    const std::string english =
        Held.empty() ? "full canopy would come after the start of senescence " + when + ": " + smallest
                     : (DegreeDays ? "with the CGC per degree-day of " + Held + " %/GDD"
                                   : "with the CGC of " + Held + " %/day") +
                           ", full canopy would come after the start of senescence " + when +
                           ": the change is not taken; " + smallest;
    ShowError(NamedMessage(Field, ui::Application::ExceptionText(std::runtime_error(english))));
}

void RefuseFullCanopyAfterSenescence(double& Value, ui::Edit& Edit, bool DegreeDays, int Senescence,
                                     const std::string& Smallest) {
    SayFullCanopyAfterSenescence(FieldCaption(Edit), DegreeDays, Senescence, Smallest, {});
    GiveBackShown(Value, Edit);
}

bool FileExists(const std::string& FileName) {
    return rt::FileExists(FileName);
}

std::string NewFileNameProblem(const std::string& Folder, std::string& Name, const std::string& Extension,
                               bool AllowExisting) {
    Name = WithoutSpacesAndTabs(Name);
    if (Name.empty())
        return LangText("FileName is not yet specified", "Le nom de fichier n'est pas encore spécifié");
    const std::string extension = WithoutSpacesAndTabs(Extension);
    const std::string fileName = Name + "." + extension;
    const char* illegal = LangText("illegal filename", "nom de fichier illégal");
    if (HoldsIllegalCharacter(fileName) || fileName.find("..") != std::string::npos ||
        IsReservedDeviceName(Name) || fileName.size() > MaxFileNameLength || !rt::DirectoryExists(Folder))
        return illegal;
    if (!AllowExisting && FileExists(Folder + fileName))
        return LangText("Filename exists already", "Le nom de fichier existe déjà");
    return {};
}
